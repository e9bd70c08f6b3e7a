// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpWindow.h"

#include "HelpPage.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace desktop {

namespace {

// Room for a page of text at a readable width, in logical pixels; the window is sizable.
constexpr QSize kStartSize(720, 600);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help left open does not keep the program running once its own window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Back = new QPushButton(QStringLiteral("Späť"), this);
    Back->setObjectName(QStringLiteral("Back"));
    Contents = new QPushButton(QStringLiteral("Obsah"), this);
    Contents->setObjectName(QStringLiteral("Contents"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Pages of the web go to the desktop; our own pages stay in this window.
    Browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Back);
    buttons->addWidget(Contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);
    resize(kStartSize);

    Back->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, Back, &QPushButton::setEnabled);
    connect(Back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(Contents, &QPushButton::clicked, this, [this] { Browser->setSource(QUrl::fromLocalFile(contents_)); });
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowTitle);
    // Escape closes the help as it closes a dialog.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &HelpWindow::close);
}

void HelpWindow::ShowPage(const QString& path)
{
    contents_ = QFileInfo(path).dir().filePath(kHelpPage);
    Browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTitle()
{
    setWindowTitle(Browser->documentTitle());
}

}  // namespace desktop
