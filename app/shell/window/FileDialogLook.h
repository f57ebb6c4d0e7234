#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Qt Quick's own file and folder dialogs, shown where no file chooser portal runs, take most of their
// colours from the window's palette but not all: the path bar is always white, a chosen row draws its text
// in the highlighted-text colour over a faint tint of the row, and the buttons take the button colour over
// a footer of nearly the same one. Nor do they mirror, as they open in the window's overlay, outside the
// mirrored content, and a dialog that saves still names its button "Open", opens with the keyboard on its
// file list and hands over a typed name as a bare path. The look finds each such dialog as it opens in the
// overlay and gives it the kit's colours and the window's side, and where it saves a "Save" button, the
// keyboard in its file name and a file address for the name; the dialogs' texts that Qt's own catalogue
// lacks are translated here.
class FileDialogLook : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit FileDialogLook(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* overlay() const { return overlay_; }
    void setOverlay(QQuickItem* overlay);
    [[nodiscard]] bool isMirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    // Whether the object is one of Qt Quick's own file or folder dialogs.
    [[nodiscard]] static bool isQtFileDialog(const QObject* object);
    // Gives the dialog, whose popup item is the given item, the kit's colours and the side.
    static void dress(QObject* dialog, QQuickItem* popupItem, bool mirrored);

signals:
    void overlayChanged();
    void mirroredChanged();

private slots:
    // Connected by name: Qt's dialogs are private types.
    void focusOpenedDialog();
    void mendSelectedFile();

private:
    void dressOpenDialogs();

    QPointer<QQuickItem> overlay_;
    bool mirrored_ = false;
};

} // namespace keystrel
