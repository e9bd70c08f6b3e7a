// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the lookup window in both configurations over small sample files, filtered as a user would
// type, and saves a screenshot of each into the folder given as the argument:  shot_lookup FOLDER
// The dictionary is shot in its design colours and in the black theme the trainer can give it.
#include "common/widgets/Colors.h"
#include "files/WordFiles.h"
#include "lookup/LookupWindow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

constexpr quint32 kBlackTheme = 0x00000000;

// Each row is given English first and Slovak second, the order CreateFile takes. Six of the Slovak
// words begin with č. Typing Č is expected to keep those six and leave out cesta, since the Like
// match ignores case but keeps accents.
const QList<QVariantList> kWords{
    {"tea", "čaj"},    {"hour", "čas"},   {"time", "čas"},    {"reader", "čitateľ"}, {"cherry", "čerešňa"},
    {"road", "cesta"}, {"four", "štyri"}, {"pear", "hruška"}, {"God", "Boh"},        {"black", "čierny"},
};

// Each row is given postcode first and town second. A filter of Ži is expected to keep Žilina and
// Žiar nad Hronom and to drop Žarnovica and Trnava.
const QList<QVariantList> kTowns{
    {"010 01", "Žilina"},
    {"965 01", "Žiar nad Hronom"},
    {"966 81", "Žarnovica"},
    {"917 01", "Trnava"},
};

// Each character goes out as its own key click with no key code and the character as text, so
// letters such as Ž or č, which have no key of their own, still reach the line edit.
void Type(QLineEdit* box, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Returns whether the picture was written, and reports any failure to `err`. The window is deleted
// on every path, so the next shot starts from a fresh window.
bool Shoot(lookup::Configuration configuration, const QString& typed, const QColor* theme, const QString& file,
           QTextStream& err)
{
    auto* window = new lookup::LookupWindow(configuration);
    if (theme) {
        for (const char* name : {"Frame1", "Label1", "Label2", "DBGrid1"})
            common::SetBackground(window->findChild<QWidget*>(QLatin1String(name)), *theme);
        common::SetBackground(window, *theme);
    }
    window->show();
    // A window that never appears cannot be grabbed, so the shot fails here before anything is
    // typed.
    if (!QTest::qWaitForWindowExposed(window)) {
        err << "the window was not shown\n";
        delete window;
        return false;
    }
    Type(window->findChild<QLineEdit*>(QStringLiteral("Text1_0")), typed);
    // The grid's rows come from a search that may still be running after the last key. This pause
    // gives it time to deliver before the grab.
    QTest::qWait(100);
    const bool saved = testsupport::FramedShot(window).save(file);
    if (!saved)
        err << "could not write " << file << '\n';
    delete window;
    return saved;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: shot_lookup FOLDER\n";
        return 2;
    }
    // The output path is made absolute before the current folder moves into the temporary one, so
    // a relative FOLDER still means the caller's folder.
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir run;
    // The sample files are made inside the temporary folder, which is deleted when `run` goes out
    // of scope at the end of main.
    QDir::setCurrent(run.path());
    QDir().mkpath(QStringLiteral("data"));
    // CreateFile reports a failure by throwing, which ends the run with exit code 1 before any
    // window opens.
    try {
        files::CreateFile(QStringLiteral("data/Slovnik.slo"), files::FileKind::Dictionary, kWords);
        files::CreateFile(QStringLiteral("rsp.dat"), files::FileKind::Postcodes, kTowns);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
    const QColor black = common::FromBgr(kBlackTheme);
    bool ok = Shoot(lookup::Configuration::Dictionary, QStringLiteral("Č"), nullptr,
                    output + QStringLiteral("/lookup-dictionary.png"), err);
    // Shoot is called before `&& ok`, so a failed shot never skips the ones after it. The result
    // is 1 if any shot failed.
    ok = Shoot(lookup::Configuration::Dictionary, QString(), &black,
               output + QStringLiteral("/lookup-dictionary-black.png"), err)
        && ok;
    ok = Shoot(lookup::Configuration::Postcodes, QStringLiteral("Ži"), nullptr,
               output + QStringLiteral("/lookup-tarvik.png"), err)
        && ok;
    return ok ? 0 : 1;
}
