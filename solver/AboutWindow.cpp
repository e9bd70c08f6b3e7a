#include "AboutWindow.h"

#include "Look.h"
#include "Messages.h"
#include "Registry.h"
#include "Twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <algorithm>

namespace solver {

namespace {

constexpr int kLeft = 3270;
constexpr int kTop = 2775;
constexpr int kClientWidth = 4200;
constexpr int kClientHeight = 1320;
// The version label may grow to the right up to the buttons, so that the whole version shows.
constexpr int kVersionRightLimit = 2640;
const QColor kIconBackground(192, 192, 192);

constexpr char kUnavailableText[] = "System Information Is Unavailable At This Time";

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(VORTANA_VERSION_MAJOR)
        .arg(VORTANA_VERSION_MINOR)
        .arg(VORTANA_VERSION_PATCH);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O programe"));
    setFont(FormFont());
    setGeometry(TwipsToPixels(kLeft), TwipsToPixels(kTop), TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    setFixedSize(size());

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAutoFillBackground(true);
    QPalette iconPalette = picIcon->palette();
    iconPalette.setColor(QPalette::Window, kIconBackground);
    picIcon->setPalette(iconPalette);
    picIcon->setPixmap(ProgramIcon());
    // The picture box sizes itself to its picture.
    picIcon->move(TwipsToPixels(240), TwipsToPixels(240));
    picIcon->resize(picIcon->pixmap().size());

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = FormFont();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    PlaceAt(lblTitle, 960, 240, 1485, 240);

    lblVersion = new QLabel(QStringLiteral("Verzia 1.0"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    PlaceAt(lblVersion, 960, 480, 885, 225);

    lblDescription = new QLabel(QStringLiteral("Riešiteľ osemsmeroviek"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    PlaceAt(lblDescription, 240, 960, 1965, 210);

    for (QLabel* label : {lblTitle, lblDescription}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    PlaceAt(cmdOK, 2640, 240, 1380, 345);

    cmdSysInfo = new QPushButton(QStringLiteral("&Systémové info"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    PlaceAt(cmdSysInfo, 2640, 840, 1365, 225);

    connect(cmdOK, &QPushButton::clicked, this, &AboutWindow::cmdOKClick);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::cmdSysInfoClick);

    // The window's load step.
    lblVersion->setText(VersionText());
    lblVersion->resize(std::min(std::max(lblVersion->width(), lblVersion->sizeHint().width()),
                                TwipsToPixels(kVersionRightLimit) - lblVersion->x()),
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
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)
        && QProcess::startDetached(path, {})) {
        return;
    }
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), path)) {
        const QString tool = path + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo::exists(tool) && QProcess::startDetached(tool, {}))
            return;
    }
    ShowMessage(this, QString::fromUtf8(kProgramTitle), QString::fromLatin1(kUnavailableText), QMessageBox::NoIcon);
}

}  // namespace solver
