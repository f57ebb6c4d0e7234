#pragma once

#include "app/texts/library/CustomTextValues.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace keystrel {

class CustomTextsModel;

namespace testing {
class CustomTextsWorld;
}

// The My Texts views' models for the Quick Tests: a custom texts model over a fresh in-memory database with
// the texts the test asks for, and the screens it asked the window to show.
class TextsFixtures : public QObject {
    Q_OBJECT

public:
    explicit TextsFixtures(QObject* parent = nullptr);
    ~TextsFixtures() override;

    // A new model in the practice language with `texts`: maps with title, content, optional language
    // ("en"), highlighted (false), ageHours (1) and runs (a list of speeds, oldest first; null for a run
    // without one). Earlier models stay for the views that still show them.
    Q_INVOKABLE keystrel::CustomTextsModel* makeModel(const QVariantList& texts,
                                                      const QString& practiceLanguage = QStringLiteral("en"));
    // A row's item with the fields of `fields` (as the item names them), without a model behind it.
    Q_INVOKABLE [[nodiscard]] static keystrel::CustomTextItem item(const QVariantMap& fields);
    // The screens the latest model asked for, by name.
    Q_INVOKABLE [[nodiscard]] QStringList screens() const;
    // From now on reading the latest model's texts fails.
    Q_INVOKABLE void breakTextReads() const;

private:
    std::vector<std::unique_ptr<testing::CustomTextsWorld>> worlds_;
};

} // namespace keystrel
