// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"

#include "Look.h"
#include "Messages.h"
#include "Registry.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/Messages.h"
#include "common/widgets/OnScreen.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <algorithm>

namespace solver {

namespace {

namespace controls = common::controls;

// Design positions and sizes in twips. TwipsRect and TwipsToPixels turn them into pixels, and the
// controls' places use the same units in the order left, top, width, height.
constexpr int kLeft = 3270;
constexpr int kTop = 2775;
constexpr int kClientWidth = 4200;
constexpr int kClientHeight = 1320;
// The version label may grow to the right up to the buttons, so that the whole version shows.
constexpr int kVersionRightLimit = 2640;
// Light grey behind the icon label; the icon itself is painted on white.
const QColor kIconBackground(192, 192, 192);

constexpr char kUnavailableText[] = "System Information Is Unavailable At This Time";

QString VersionText()
{
    // Built from compile-time numbers; major 1, minor 2 and patch 3 give "Version 1.2.3".
    return QStringLiteral("Version %1.%2.%3")
        .arg(VORTANA_VERSION_MAJOR)
        .arg(VORTANA_VERSION_MINOR)
        .arg(VORTANA_VERSION_PATCH);
}

}  // namespace

// A fixed-size dialog with only a title and a close button, since CustomizeWindowHint drops the
// buttons that are not asked for.
AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O programe"));
    setFont(common::DesignFont());
    setGeometry(common::TwipsRect(kLeft, kTop, kClientWidth, kClientHeight));
    // The size is fixed only after the geometry is set, so the dialog keeps exactly the design's
    // client size.
    setFixedSize(size());
    common::KeepOnScreen(this);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    common::SetBackground(picIcon, kIconBackground);
    picIcon->setPixmap(ProgramIcon());
    // The picture box sizes itself to its picture.
    picIcon->move(common::TwipsToPixels(240), common::TwipsToPixels(240));
    // The label takes the size of its pixmap, 32 by 32 pixels from ProgramIcon, placed at 240
    // twips from the top left.
    picIcon->resize(picIcon->pixmap().size());

    lblTitle = controls::Label(this, "lblTitle", QString(), {960, 240, 1485, 240});
    lblTitle->setFont(common::DesignFont(common::kDesignPointSize, true));
    // The design text is replaced in the load step at the end of the constructor.
    lblVersion = controls::Label(this, "lblVersion", QStringLiteral("Verzia 1.0"), {960, 480, 885, 225});
    lblDescription =
        controls::Label(this, "lblDescription", QStringLiteral("Riešiteľ osemsmeroviek"), {240, 960, 1965, 210});

    // Only the title and the description are forced to black; the version label keeps the
    // palette's text colour.
    for (QLabel* label : {lblTitle, lblDescription}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }

    cmdOK = controls::Button(this, "cmdOK", QStringLiteral("OK"), {2640, 240, 1380, 345});
    // OK is the default button. cmdSysInfo does not become the default even when it has the focus,
    // so Enter still presses OK.
    cmdOK->setDefault(true);
    cmdSysInfo = controls::Button(this, "cmdSysInfo", QStringLiteral("&Systémové info"), {2640, 840, 1365, 225});
    cmdSysInfo->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &AboutWindow::cmdOKClick);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::cmdSysInfoClick);

    // The window's load step.
    lblVersion->setText(VersionText());
    // The width is the larger of the design width and the text's hint, capped at the buttons'
    // edge. For a label at 960 twips, the cap is the pixel width of 2640 minus 960 twips.
    lblVersion->resize(std::min(std::max(lblVersion->width(), lblVersion->sizeHint().width()),
                                common::TwipsToPixels(kVersionRightLimit) - lblVersion->x()),
                       lblVersion->height());
    lblTitle->setText(QString::fromUtf8(kProgramTitle));
}

void AboutWindow::cmdOKClick()
{
    accept();
}

void AboutWindow::cmdSysInfoClick()
{
    StartSysInfo();
}

void AboutWindow::StartSysInfo()
{
    // Only Windows has the registry and the tool; elsewhere both look-ups fail and the message shows.
    QString path;
    // The first look-up counts only if the registry value is read and the tool at that path
    // starts. If either step fails, the second key is tried.
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)
        && QProcess::startDetached(path, {})) {
        return;
    }
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), path)) {
        // This key holds a directory, so the tool's file name is appended and the file must exist
        // before it is started.
        const QString tool = path + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo::exists(tool) && QProcess::startDetached(tool, {}))
            return;
    }
    // Reached only when neither look-up started a tool.
    common::ShowMessage(this, QString::fromUtf8(kProgramTitle), QString::fromLatin1(kUnavailableText));
}

}  // namespace solver
