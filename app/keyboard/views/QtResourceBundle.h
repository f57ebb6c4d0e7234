#pragma once

#include "app/keyboard/model/KeyboardResources.h"

#include <QString>

namespace keystrel {

// The keyboard layouts and sound clips compiled into the application, below ":/keystrel/<folder>".
class QtResourceBundle final : public KeyboardResources {
public:
    explicit QtResourceBundle(QString folder);
    [[nodiscard]] std::optional<std::string> locate(std::string_view name,
                                                    std::string_view extension) const override;
    [[nodiscard]] std::string read(const std::string& location) const override;

private:
    QString folder_;
};

} // namespace keystrel
