#pragma once

#include <QObject>
#include <QString>

namespace keystrel {

// Speaks short texts ("Mistake", "Go", the end of a run) to assistive technology: an accessible alert
// object whose name is the text, raised as an accessibility alert event.
class AccessibleAnnouncer final : public QObject {
    Q_OBJECT

public:
    explicit AccessibleAnnouncer(QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
};

} // namespace keystrel
