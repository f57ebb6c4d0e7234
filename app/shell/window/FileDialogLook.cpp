#include "FileDialogLook.h"

#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqml.h>
#include <memory>

namespace keystrel {

namespace {

// Qt's catalogue has no translation of these texts of its Qt Quick file dialog yet.
[[maybe_unused]] constexpr const char* dialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
};

bool derivesFrom(const QObject* object, const char* className) {
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0) {
            return true;
        }
    }
    return false;
}

template <typename Visit> void visitDescendants(QQuickItem* item, const Visit& visit) {
    for (QQuickItem* child : item->childItems()) {
        visit(child);
        visitDescendants(child, visit);
    }
}

QObject* objectProperty(const QObject* object, const char* name) {
    return object->property(name).value<QObject*>();
}

// The colour seen where the top one lies over the bottom one; the dialogs blend some roles with the
// highlight, which a see-through colour turns pale.
QColor over(const QColor& top, const QColor& bottom) {
    const double alpha = top.alphaF();
    const auto mix = [alpha](double above, double below) { return above * alpha + below * (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), bottom.redF())),
                            static_cast<float>(mix(top.greenF(), bottom.greenF())),
                            static_cast<float>(mix(top.blueF(), bottom.blueF())), bottom.alphaF());
}

// The dialog's file name field where it saves a file, else null.
QQuickItem* fileNameField(QQuickItem* popupItem) {
    QQuickItem* field = nullptr;
    visitDescendants(popupItem, [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("fileNameTextField") && item->isVisible()) {
            field = item;
        }
    });
    return field;
}

// The dialog's list of files, else null.
QQuickItem* fileList(QQuickItem* popupItem) {
    QQuickItem* list = nullptr;
    visitDescendants(popupItem, [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("fileDialogListView")) {
            list = item;
        }
    });
    return list;
}

// How long after opening the list may still take the keyboard on its own, as it reads the folder.
constexpr qint64 listSettlingMs = 1000;

// The dialog's accept button, else null.
QQuickItem* acceptButton(QQuickItem* popupItem) {
    constexpr int acceptRole = 0;
    QQuickItem* accept = nullptr;
    visitDescendants(popupItem, [&](QQuickItem* box) {
        if (!derivesFrom(box, "QQuickDialogButtonBox")) {
            return;
        }
        visitDescendants(box, [&](QQuickItem* button) {
            if (derivesFrom(button, "QQuickAbstractButton") &&
                QQmlProperty(button, QStringLiteral("DialogButtonBox.buttonRole"), qmlContext(box))
                        .read()
                        .toInt() == acceptRole) {
                accept = button;
            }
        });
    });
    return accept;
}

// Qt's own dialog names its accept button "Open" in every mode. One that saves a file says "Save" in Qt's
// own words, unless its owner gave the button a name of its own.
void nameTheSaveButton(QQuickItem* popupItem) {
    QQuickItem* button = acceptButton(popupItem);
    if (!fileNameField(popupItem) || !button) {
        return;
    }
    // Looked up in Qt's own catalogue, which has these words; the shell's must not take them over.
    const char* qtButtons = "QPlatformTheme";
    if (button->property("text").toString() == QCoreApplication::translate(qtButtons, "Open")) {
        button->setProperty("text", QCoreApplication::translate(qtButtons, "Save"));
    }
}

// Qt's own dialog opens with the keyboard on its file list, and shows a file name given to it scrolled to
// its end. One that saves gives the name field the keyboard, with the name before its extension chosen and
// the field showing its start, so that typing renames the file; Return there saves, as the accept button
// does (Qt's field ignores it, and the button is what takes the typed name).
void focusTheFileName(QQuickItem* popupItem) {
    QQuickItem* field = fileNameField(popupItem);
    QQuickItem* button = acceptButton(popupItem);
    if (!field || !button) {
        return;
    }
    const QString name = field->property("text").toString();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const int chosen = static_cast<int>(dot > 0 ? dot : name.size());
    const auto giveTheFieldTheKeyboard = [field = QPointer<QQuickItem>(field), chosen] {
        if (!field) {
            return;
        }
        field->forceActiveFocus(Qt::OtherFocusReason);
        // From the end of the choice to its start: the cursor stands at the start, which the field shows.
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, chosen), Q_ARG(int, 0));
    };
    giveTheFieldTheKeyboard();
    QObject::connect(field, SIGNAL(accepted()), button, SIGNAL(clicked()), Qt::UniqueConnection);
    // Where the name is a file of the folder, the list chooses that file once it has read the folder, and
    // takes the keyboard with it; in the moment after opening that is no choice of the user's.
    QQuickItem* list = fileList(popupItem);
    QQuickWindow* window = field->window();
    if (list && window) {
        QElapsedTimer sinceOpening;
        sinceOpening.start();
        const auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window, &QQuickWindow::activeFocusItemChanged, field,
            [window, list = QPointer<QQuickItem>(list), sinceOpening, connection, giveTheFieldTheKeyboard] {
                if (sinceOpening.elapsed() >= listSettlingMs || !list) {
                    QObject::disconnect(*connection);
                    return;
                }
                QQuickItem* focused = window->activeFocusItem();
                if (focused && (focused == list || list->isAncestorOf(focused))) {
                    QObject::disconnect(*connection);
                    giveTheFieldTheKeyboard();
                }
            });
    }
}

// Qt's dialog takes a typed name as a bare path ("/home/me/races.csv"), which is no file address; the
// look makes it one, in the dialog's folder where the name is relative.
QUrl fileAddress(const QUrl& chosen, const QUrl& folder) {
    if (chosen.isEmpty() || !chosen.scheme().isEmpty()) {
        return chosen;
    }
    const QString path = chosen.path();
    return QUrl::fromLocalFile(QDir::isAbsolutePath(path) ? path : QDir(folder.toLocalFile()).filePath(path));
}

// Qt's path bar places its up button at the left and the folders right of it, on either side, with arrows
// between the folders that point right; a mirrored one gets the button at the right, the folders left of
// it and arrows that point left. The bar places them again on each resize, and adds arrows as it goes.
constexpr const char* barMirrored = "keystrelMirrored";

void placeUpButton(QQuickItem* bar) {
    auto* up = qobject_cast<QQuickItem*>(objectProperty(bar, "upButton"));
    auto* folders = qobject_cast<QQuickItem*>(objectProperty(bar, "contentItem"));
    if (!up || !folders) {
        return;
    }
    const bool mirrored = bar->property(barMirrored).toBool();
    // The arrows between the folders point along the path, so they turn round too.
    visitDescendants(folders, [mirrored](QQuickItem* item) {
        if (derivesFrom(item, "QQuickImage") &&
            item->property("source").toUrl().path().contains(QLatin1String("crumb-separator"))) {
            item->setProperty("mirror", mirrored);
        }
    });
    const qreal left = bar->property("leftPadding").toReal();
    if (mirrored) {
        up->setX(bar->width() - bar->property("rightPadding").toReal() - up->width());
        folders->setX(left);
    } else {
        up->setX(left);
        folders->setX(left + up->width() + bar->property("upButtonSpacing").toReal());
    }
}

void mirrorPathBar(QQuickItem* bar, bool mirrored) {
    const bool followed = bar->property(barMirrored).isValid();
    bar->setProperty(barMirrored, mirrored);
    auto* up = qobject_cast<QQuickItem*>(objectProperty(bar, "upButton"));
    auto* folders = qobject_cast<QQuickItem*>(objectProperty(bar, "contentItem"));
    if (!followed && up && folders) {
        const auto place = [bar] { placeUpButton(bar); };
        QObject::connect(bar, &QQuickItem::widthChanged, bar, place);
        QObject::connect(up, &QQuickItem::widthChanged, bar, place);
        QObject::connect(folders, &QQuickItem::xChanged, bar, place);
        if (auto* crumbs = qobject_cast<QQuickItem*>(objectProperty(folders, "contentItem"))) {
            QObject::connect(crumbs, &QQuickItem::childrenChanged, bar, place);
        }
    }
    placeUpButton(bar);
}

void setColors(QObject* palette, std::initializer_list<std::pair<const char*, QColor>> roles) {
    if (!palette) {
        return;
    }
    for (const auto& [role, color] : roles) {
        palette->setProperty(role, color);
    }
}

} // namespace

FileDialogLook::FileDialogLook(QObject* parent) : QObject(parent) {
    // A dialog keeps its item in the overlay once it has opened, so a later theme reaches it here.
    connect(Appearance::instance(), &Appearance::changed, this, &FileDialogLook::dressOpenDialogs);
}

void FileDialogLook::setOverlay(QQuickItem* overlay) {
    if (overlay == overlay_) {
        return;
    }
    if (overlay_) {
        disconnect(overlay_, nullptr, this, nullptr);
    }
    overlay_ = overlay;
    if (overlay_) {
        // A popup's item joins the overlay as the popup starts to open, before it is shown.
        connect(overlay_, &QQuickItem::childrenChanged, this, &FileDialogLook::dressOpenDialogs);
        dressOpenDialogs();
    }
    emit overlayChanged();
}

void FileDialogLook::setMirrored(bool mirrored) {
    if (mirrored == mirrored_) {
        return;
    }
    mirrored_ = mirrored;
    dressOpenDialogs();
    emit mirroredChanged();
}

bool FileDialogLook::isQtFileDialog(const QObject* object) {
    return object &&
           (derivesFrom(object, "QQuickFileDialogImpl") || derivesFrom(object, "QQuickFolderDialogImpl"));
}

void FileDialogLook::dressOpenDialogs() {
    if (!overlay_) {
        return;
    }
    for (QQuickItem* popupItem : overlay_->childItems()) {
        // A popup owns its item.
        if (QObject* dialog = popupItem->parent(); isQtFileDialog(dialog)) {
            // Each opening sets the dialog's texts again, and may find its item in the overlay already.
            connect(popupItem, &QQuickItem::visibleChanged, this, &FileDialogLook::dressOpenDialogs,
                    Qt::UniqueConnection);
            // Once it has opened: while it opens, the dialog gives its list the keyboard.
            connect(dialog, SIGNAL(opened()), this, SLOT(focusOpenedDialog()), Qt::UniqueConnection);
            const QMetaObject* meta = dialog->metaObject();
            if (const int chosen = meta->indexOfProperty("selectedFile"); chosen >= 0) {
                connect(dialog, meta->property(chosen).notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSlot("mendSelectedFile()")),
                        Qt::UniqueConnection);
            }
            dress(dialog, popupItem, mirrored_);
        }
    }
}

void FileDialogLook::focusOpenedDialog() {
    if (!overlay_) {
        return;
    }
    for (QQuickItem* popupItem : overlay_->childItems()) {
        if (popupItem->parent() == sender()) {
            focusTheFileName(popupItem);
        }
    }
}

void FileDialogLook::mendSelectedFile() {
    QObject* dialog = sender();
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    const QUrl address = fileAddress(chosen, dialog->property("currentFolder").toUrl());
    if (address != chosen) {
        dialog->setProperty("selectedFile", address);
    }
}

void FileDialogLook::dress(QObject* dialog, QQuickItem* popupItem, bool mirrored) {
    const bool dark = Appearance::instance()->isDark();
    const QColor label = Palette::color(ui::SystemColor::label);
    const QColor window = Palette::color(ui::SystemColor::windowBackground);
    // The header, the footer and the rows lie on the dialog's window colour; the kit's neutral button fill
    // lies on them.
    const QColor light = over(Palette::color(ui::ColorToken::cardFill), window);
    const QColor button =
        over(dark ? QColor::fromRgbF(1, 1, 1, 0.12) : QColor::fromRgbF(0, 0, 0, 0.06), light);
    setColors(objectProperty(dialog, "palette"),
              {{"highlightedText", label},
               {"button", button},
               {"buttonText", label},
               {"light", light},
               {"midlight", over(Palette::color(ui::ColorToken::cardFillSecondary), window)},
               {"mid", Palette::color(ui::SystemColor::separator)},
               {"dark", Palette::color(ui::SystemColor::secondaryLabel)}});
    visitDescendants(popupItem, [&](QQuickItem* item) {
        if (!derivesFrom(item, "QQuickFolderBreadcrumbBar")) {
            return;
        }
        if (QObject* background = objectProperty(item, "background")) {
            background->setProperty("color", Palette::color(ui::SystemColor::textBackground));
            if (QObject* border = objectProperty(background, "border")) {
                border->setProperty("color", Palette::color(ui::SystemColor::separator));
            }
        }
        // The folders are flat buttons in the window-text colour; the separators between them take the button
        // colour, but the up button is a button.
        setColors(objectProperty(item, "palette"),
                  {{"windowText", label}, {"button", Palette::color(ui::SystemColor::secondaryLabel)}});
        if (QObject* upButton = objectProperty(item, "upButton")) {
            setColors(objectProperty(upButton, "palette"), {{"button", button}});
        }
        mirrorPathBar(item, mirrored);
    });
    nameTheSaveButton(popupItem);
    QQmlContext* context = qmlContext(dialog);
    QQmlProperty(popupItem, QStringLiteral("LayoutMirroring.enabled"), context).write(mirrored);
    QQmlProperty(popupItem, QStringLiteral("LayoutMirroring.childrenInherit"), context).write(true);
}

} // namespace keystrel
