// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileChooser.h"

#include "Messages.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/Messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace solver {

namespace {

namespace controls = common::controls;

// Twips, as for the other windows.
constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 3195;
// The role under which each directory item stores its full path.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDirIndentation = 10;
// The root stands for the default drive and is always the first entry of the drive list.
constexpr char kDefaultDrive[] = "/";
constexpr char kPattern[] = "*.txt";

// Adds a slash only when needed: "/" and "home" give "/home"; "/home" and "x" give "/home/x". An
// empty name gives a path with a trailing slash, which DriveOf uses as a prefix.
QString JoinPath(const QString& directory, const QString& name)
{
    return directory.endsWith(QLatin1Char('/')) ? directory + name : directory + QLatin1Char('/') + name;
}

// Returns 0 when the directory can be listed, else an errno value. On Unix, stat's error comes
// first, then ENOTDIR, then access; R_OK and X_OK are both needed to read and enter the directory.
int DirectoryError(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (::access(native.constData(), R_OK | X_OK) != 0)
        return errno;
    return 0;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return ENOENT;
    if (!info.isDir())
        return ENOTDIR;
    return info.isReadable() ? 0 : EACCES;
#endif
}

// The errors that say the drive itself is not there, as a removable drive without its medium.
bool IsUnavailableDevice(int error)
{
    // Only errors that mean the volume or its medium is missing count. Permission errors such as
    // EACCES return false, so Drive1Change shows no message for them.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case EIO:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
#ifdef ESTALE
    case ESTALE:
#endif
        return true;
    default:
        return false;
    }
}

}  // namespace

QList<Drive> MountedDrives()
{
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Sorted by mount path, so the drive list order is the same on every fill.
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    QList<Drive> drives;
    for (const QStorageInfo& volume : volumes) {
        const QString path = volume.rootPath();
        // The root is left out because FillDrives always adds it first. Volumes that are not valid
        // or ready, or whose mount point is not a directory, are skipped.
        if (volume.isValid() && volume.isReady() && path != QLatin1String(kDefaultDrive) && QFileInfo(path).isDir())
            drives.append({path, volume.name()});
    }
    return drives;
}

// drives_ is called on every FillDrives, so the list can change between uses.
FileChooser::FileChooser(QWidget* owner, DriveSource drives) : QWidget(owner, Qt::Window), drives_(std::move(drives))
{
    setObjectName(QStringLiteral("NovForm"));
    setWindowTitle(QStringLiteral("Otovriť súbor"));
    setFont(common::DesignFont());
    resize(common::TwipsToPixels(kClientWidth), common::TwipsToPixels(kClientHeight));

    Drive1 = controls::Placed(new QComboBox(this), "Drive1", {240, 360, 2055, 315});
    Dir1 = controls::Placed(new QTreeWidget(this), "Dir1", {240, 960, 2055, 1890});
    Dir1->setHeaderHidden(true);
    Dir1->setRootIsDecorated(false);
    Dir1->setIndentation(kDirIndentation);
    File1 = controls::Placed(new QListWidget(this), "File1", {2640, 360, 1695, 1650});
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    OK = controls::Button(this, "OK", QStringLiteral("OK"), {2640, 2400, 735, 495});
    Zrusit = controls::Button(this, "Zrusit", QStringLiteral("Zrušiť"), {3600, 2400, 735, 495});

    FillDrives();
    // When the working directory cannot be entered, the chooser starts at the root. SetDirPath
    // fills the directory and file lists itself.
    if (SetDirPath(QDir::currentPath()) != 0)
        SetDirPath(QString::fromLatin1(kDefaultDrive));
    // Runs before the connects below, so setting up the lists calls no handler.
    SelectDrive(dirPath_);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &FileChooser::Drive1Change);
    connect(Dir1, &QTreeWidget::itemActivated, this, &FileChooser::Dir1Activated);
    connect(File1, &QListWidget::itemDoubleClicked, this, &FileChooser::File1DblClick);
    connect(OK, &QPushButton::clicked, this, &FileChooser::OKClick);
    connect(Zrusit, &QPushButton::clicked, this, &FileChooser::ZrusitClick);
}

void FileChooser::Open()
{
    // OKClick, ZrusitClick and closeEvent disable the chooser when it is put away; this undoes
    // that.
    setEnabled(true);
    // Volumes and files may have come or gone since the last use; the selection stays when its file is
    // still there.
    const QString selected = SelectedName();
    // The selected name was read above because FillFiles clears the list. If the directory is
    // gone, the chooser falls back to the root and loses the selection.
    FillDrives();
    if (DirectoryError(dirPath_) == 0) {
        FillDirs();
        FillFiles(selected);
    } else {
        SetDirPath(QString::fromLatin1(kDefaultDrive));
    }
    SelectDrive(dirPath_);
    show();
    raise();
    activateWindow();
}

QString FileChooser::ChosenPath() const
{
    const QString name = SelectedName();
    // With filePath_ "/home/u" and "a.txt" selected, this gives "/home/u/a.txt".
    return name.isEmpty() ? filePath_ : JoinPath(filePath_, name);
}

void FileChooser::closeEvent(QCloseEvent* event)
{
    // Closed through its frame: act as Zrušiť, so that the main window does not stay disabled.
    if (isVisible()) {
        // Only a visible chooser emits Cancelled, so closing one that is already hidden sends
        // nothing to the main window.
        setEnabled(false);
        emit Cancelled();
    }
    QWidget::closeEvent(event);
}

void FileChooser::Drive1Change(int index)
{
    // The item's data is its mount path. On any other error, dirPath_ and both lists stay as they
    // were and no message shows.
    const int error = SetDirPath(Drive1->itemData(index).toString());
    if (error == 0 || !IsUnavailableDevice(error))
        return;
    // qt_error_string turns the errno value into the system's text for it.
    common::ShowMessage(this, QString::fromUtf8(kProgramTitle), qt_error_string(error));
    // Both the combo box and the directory go back to the root; the combo's signal is blocked, so
    // this does not recurse.
    SelectDrive(QString::fromLatin1(kDefaultDrive));
    SetDirPath(QString::fromLatin1(kDefaultDrive));
}

void FileChooser::Dir1Activated(QTreeWidgetItem* item)
{
    // Activating the current directory's own item changes nothing and skips the refill.
    const QString path = item->data(0, kPathRole).toString();
    if (path == dirPath_)
        return;
    // A directory removed since the list was filled: show the list as it is now.
    if (SetDirPath(path) != 0)
        FillDirs();
}

void FileChooser::Dir1Change()
{
    // The file list follows the directory, and its selection is dropped.
    filePath_ = dirPath_;
    FillFiles(QString());
}

void FileChooser::File1DblClick(QListWidgetItem*)
{
    OKClick();
}

void FileChooser::OKClick()
{
    // The chooser is hidden before the signal, but its selection is kept, so ChosenPath still
    // works in the main window's handler.
    setEnabled(false);
    hide();
    emit Confirmed();
}

void FileChooser::ZrusitClick()
{
    setEnabled(false);
    hide();
    emit Cancelled();
}

int FileChooser::SetDirPath(const QString& path)
{
    // Relative paths are resolved against the working directory and then tidied: "/home/u/../x/"
    // becomes "/home/x". dirPath_ changes only when the directory can be entered.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (const int error = DirectoryError(clean))
        return error;
    dirPath_ = clean;
    FillDirs();
    Dir1Change();
    return 0;
}

void FileChooser::FillDrives()
{
    // Without the blocker, clear and addItem would fire currentIndexChanged and call Drive1Change.
    const QSignalBlocker blocker(Drive1);
    Drive1->clear();
    const QString root = QString::fromLatin1(kDefaultDrive);
    Drive1->addItem(root, root);
    // A volume with a name shows as "path [name]"; the item's data is always the bare path.
    for (const Drive& drive : drives_())
        Drive1->addItem(drive.name.isEmpty() ? drive.path : QStringLiteral("%1 [%2]").arg(drive.path, drive.name),
                        drive.path);
}

// Builds a chain from the drive's root down to dirPath_ with open-folder icons, then the
// subdirectories under its last item. For "/home/u" the chain is "/", "home" and "u".
void FileChooser::FillDirs()
{
    Dir1->clear();
    const QString drive = DriveOf(dirPath_);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    auto* current = new QTreeWidgetItem(Dir1, {drive});
    current->setIcon(0, open);
    current->setData(0, kPathRole, drive);
    QString path = drive;
    // Only the part after the drive is split. With drive "/media/usb" and directory
    // "/media/usb/docs", the rest is "/docs", which gives one item, "docs".
    for (const QString& name : dirPath_.mid(drive.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = JoinPath(path, name);
        current = new QTreeWidgetItem(current, {name});
        current->setIcon(0, open);
        current->setData(0, kPathRole, path);
    }
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList subdirectories =
        QDir(dirPath_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subdirectories) {
        auto* item = new QTreeWidgetItem(current, {name});
        item->setIcon(0, closed);
        item->setData(0, kPathRole, JoinPath(dirPath_, name));
    }
    Dir1->expandAll();
    // The current item is dirPath_'s own item, the last one in the chain.
    Dir1->setCurrentItem(current);
    Dir1->scrollToItem(current);
}

void FileChooser::FillFiles(const QString& selectedName)
{
    File1->clear();
    // Without QDir::CaseSensitive the pattern also takes "*.TXT", as on the system the files come from.
    const QStringList names =
        QDir(filePath_).entryList({QString::fromLatin1(kPattern)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Only files are listed, so a directory whose name ends in ".txt" is left out.
    File1->addItems(names);
    // The name must match exactly. When it is missing, or no name is given, no row is selected.
    const int row = selectedName.isEmpty() ? -1 : static_cast<int>(names.indexOf(selectedName));
    if (row >= 0)
        File1->setCurrentRow(row);
}

void FileChooser::SelectDrive(const QString& path)
{
    const QSignalBlocker blocker(Drive1);
    // The signal is blocked so that showing a drive does not change the directory.
    Drive1->setCurrentIndex(Drive1->findData(DriveOf(path)));
}

// Chooses the longest root in the list that contains the path, starting from "/". The trailing
// slash keeps "/media/usb2" from counting as inside "/media/usb".
QString FileChooser::DriveOf(const QString& path) const
{
    QString best = QString::fromLatin1(kDefaultDrive);
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        const bool contains = path == root || path.startsWith(JoinPath(root, QString()));
        if (contains && root.size() > best.size())
            best = root;
    }
    return best;
}

QString FileChooser::SelectedName() const
{
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    // The list allows one selection at most, so the first selected item is the only one.
    return selected.isEmpty() ? QString() : selected.front()->text();
}

}  // namespace solver
