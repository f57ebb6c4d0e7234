#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace keystrel {

// The store's card values for the views' Quick Tests, made as the blocks model makes them.
class StoreViewFixtures : public QObject {
    Q_OBJECT

public:
    // A storeCard "Album <index>" in "Speed", rated 4.3 over 1,200 downloads; `action` "view" makes it a
    // folder of 4 albums, "open" a kept album, anything else an album to get.
    Q_INVOKABLE QVariant card(int index, const QString& action = QString()) const;
    // A storeSpotlight "Slide <index>" (or titled `title`), described but for the second, a folder when
    // asked.
    Q_INVOKABLE QVariant slide(int index, bool folder = false, const QString& title = QString()) const;
};

} // namespace keystrel
