#pragma once

#include "AlbumBrowseModel.h"
#include "AlbumDetailsModel.h"
#include "AlbumFolderModel.h"
#include "AlbumLoadState.h"
#include "AlbumRecords.h"
#include "AlbumValues.h"
#include "AlbumsServices.h"
#include "CoverFlight.h"
#include "app/albums/model/AlbumRoute.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace keystrel {

// The one state of the albums screen: whether the album service can be used, the selected tab, the
// navigation path and a page waiting for the screen to be shown, the storefront with its load state, the
// albums kept on this device for the practice language, one album page model per album, the All Albums
// browse model and the cover flight. Lives as long as the process on the main thread.
class AlbumsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application makes the albums model with its services")

    Q_PROPERTY(bool isAvailable READ isAvailable WRITE setAvailable NOTIFY isAvailableChanged)
    // Whether this copy of Keystrel knows a service to load albums from; one without works offline only.
    Q_PROPERTY(bool hasService READ hasService CONSTANT)
    // "store", "all" or "mine".
    Q_PROPERTY(QString tab READ tabName WRITE setTabName NOTIFY tabChanged)
    // The pages over the tabs, bottom first, of albumRoute values.
    Q_PROPERTY(QVariantList path READ pathValues NOTIFY pathChanged)
    Q_PROPERTY(bool hasPendingRoute READ hasPendingRoute NOTIFY pendingRouteChanged)
    Q_PROPERTY(QString storeState READ storeStateName NOTIFY storeStateChanged)
    Q_PROPERTY(QString storeFailure READ storeFailure NOTIFY storeStateChanged)
    // Of albumSection values.
    Q_PROPERTY(QVariantList sections READ sectionValues NOTIFY sectionsChanged)
    // Of keptAlbum values.
    Q_PROPERTY(QVariantList kept READ keptValues NOTIFY keptChanged)
    Q_PROPERTY(QStringList storeTaskKey READ storeTaskKey NOTIFY storeTaskKeyChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    // The practice language's name, first letter upper-cased, and as it reads inside a sentence.
    Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
    Q_PROPERTY(QString languageLocalizedName READ languageLocalizedName NOTIFY languageChanged)
    Q_PROPERTY(keystrel::AlbumBrowseModel* browse READ browse CONSTANT)
    Q_PROPERTY(keystrel::CoverFlight* flight READ flight CONSTANT)

public:
    enum class Tab { store, all, mine };

    explicit AlbumsModel(AlbumsServices services, QObject* parent = nullptr);
    ~AlbumsModel() override;

    [[nodiscard]] const AlbumsServices& services() const noexcept { return services_; }
    [[nodiscard]] bool isAvailable() const noexcept { return isAvailable_; }
    void setAvailable(bool available);
    [[nodiscard]] bool hasService() const noexcept { return services_.loader != nullptr; }
    [[nodiscard]] Tab tab() const noexcept { return tab_; }
    void setTab(Tab tab);
    [[nodiscard]] QString tabName() const;
    // An unknown name changes nothing.
    void setTabName(const QString& name);

    [[nodiscard]] const AlbumPath& path() const noexcept { return path_; }
    // Every assignment, an equal one too, is followed by the cover's return flight when it popped an album.
    void setPath(AlbumPath path);
    [[nodiscard]] QVariantList pathValues() const;
    [[nodiscard]] const std::optional<AlbumRoute>& pendingRoute() const noexcept { return pendingRoute_; }
    [[nodiscard]] bool hasPendingRoute() const noexcept { return pendingRoute_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& shownLanguage() const noexcept { return shownLanguage_; }
    [[nodiscard]] const AlbumLoadState& storeState() const noexcept { return storeState_; }
    [[nodiscard]] QString storeStateName() const { return storeState_.name(); }
    [[nodiscard]] QString storeFailure() const { return storeState_.failure; }
    [[nodiscard]] const std::vector<Storefront::Section>& sections() const noexcept { return sections_; }
    [[nodiscard]] QVariantList sectionValues() const;
    [[nodiscard]] const std::vector<KeptAlbum>& kept() const noexcept { return kept_; }
    [[nodiscard]] QVariantList keptValues() const;
    [[nodiscard]] int storeGeneration() const noexcept { return storeGeneration_; }
    [[nodiscard]] QStringList storeTaskKey() const;
    [[nodiscard]] const std::map<Uuid, AlbumDetailsModel*>& details() const noexcept { return details_; }

    [[nodiscard]] std::string languageCodeText() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] QString languageName() const;
    [[nodiscard]] QString languageLocalizedName() const;

    [[nodiscard]] AlbumBrowseModel* browse() const noexcept { return browse_; }
    [[nodiscard]] CoverFlight* flight() const noexcept { return flight_; }

    // The storefront of the practice language; stopping it puts the store state back as it was.
    Q_INVOKABLE void loadStore();
    Q_INVOKABLE void stopStoreLoad();
    Q_INVOKABLE void reloadKept();

    // From a tile: records the opening, flies the cover and pushes the album's page.
    void openAlbum(const Uuid& albumID);
    Q_INVOKABLE void openAlbum(const QString& albumID);
    // From anywhere: the album's page as the only page, through the pending route when another screen is
    // shown.
    void showAlbum(const Uuid& albumID);
    Q_INVOKABLE void showAlbum(const QString& albumID);
    Q_INVOKABLE void applyPendingRoute();
    // The album's page with its review form asked for.
    void openReview(const Uuid& albumID);
    Q_INVOKABLE void openReview(const QString& albumID);
    // Pushes a store folder's page.
    void openFolder(AlbumFolder folder);
    Q_INVOKABLE void openFolder(const keystrel::AlbumFolderValue& folder);
    // The navigation stack's own back step, and its way to the root page.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goToRoot();

    [[nodiscard]] AlbumDetailsModel* detailsModel(const Uuid& albumID);
    Q_INVOKABLE keystrel::AlbumDetailsModel* detailsModel(const QString& albumID);
    // A new model for a folder page, owned by the page that asked.
    Q_INVOKABLE keystrel::AlbumFolderModel* makeFolderModel(const keystrel::AlbumFolderValue& folder);

    // After an album attempt or a pull of album progress: the kept albums and every page model.
    Q_INVOKABLE void reloadProgress();
    Q_INVOKABLE void updateShownLanguage(const QString& code);
    // A new account: the pages, page models and browse results go, and the kept albums are read again.
    Q_INVOKABLE void forgetAccount();

public slots:
    // The practice model's language changed.
    void practiceLanguageChanged();

signals:
    void isAvailableChanged();
    void tabChanged();
    void pathChanged();
    void pendingRouteChanged();
    void storeStateChanged();
    void sectionsChanged();
    void keptChanged();
    void storeTaskKeyChanged();
    void languageChanged();
    void detailsChanged();

private:
    void setStoreState(AlbumLoadState state);
    void setSections(std::vector<Storefront::Section> sections);
    void setPendingRoute(std::optional<AlbumRoute> route);
    void pathDidChange(const AlbumPath& previous);
    void clearDetails();
    void trackOpened(const Uuid& albumID);

    AlbumsServices services_;
    bool isAvailable_ = false;
    Tab tab_ = Tab::store;
    AlbumPath path_;
    std::vector<std::uint64_t> pathKeys_;
    std::uint64_t nextPathKey_ = 0;
    std::optional<AlbumRoute> pendingRoute_;
    CoverFlight* flight_ = nullptr;
    std::optional<std::string> shownLanguage_;
    AlbumLoadState storeState_;
    std::vector<Storefront::Section> sections_;
    std::vector<KeptAlbum> kept_;
    std::map<Uuid, AlbumDetailsModel*> details_;
    int storeGeneration_ = 0;
    std::shared_ptr<std::stop_source> storeStop_;
    AlbumBrowseModel* browse_ = nullptr;
};

} // namespace keystrel
