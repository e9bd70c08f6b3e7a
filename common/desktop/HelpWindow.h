// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace desktop {

// The help pages in a plain window of the program's own, for a desktop with no handler for HTML.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at `path` and brings the window to the front.
    void ShowPage(const QString& path);

private:
    void ShowTitle();

    QString contents_;
    QPushButton* Back = nullptr;
    QPushButton* Contents = nullptr;
    QTextBrowser* Browser = nullptr;
};

}  // namespace desktop
