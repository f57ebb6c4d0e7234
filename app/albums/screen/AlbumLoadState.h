#pragma once

#include <QString>

namespace keystrel {

// The load state of every album model: nothing asked yet, asking, answered, or failed with the user's text.
struct AlbumLoadState {
    enum class Kind { idle, loading, loaded, failed };

    Kind kind = Kind::idle;
    // Only for `failed`.
    QString failure;

    [[nodiscard]] static AlbumLoadState failed(QString text) { return {Kind::failed, std::move(text)}; }
    // "idle", "loading", "loaded" or "failed", as the views read it.
    [[nodiscard]] QString name() const;
    [[nodiscard]] bool isLoading() const noexcept { return kind == Kind::loading; }

    friend bool operator==(const AlbumLoadState&, const AlbumLoadState&) = default;
};

} // namespace keystrel
