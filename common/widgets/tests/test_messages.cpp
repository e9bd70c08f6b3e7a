// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/Messages.h"
#include "tests/support/ModalAnswerer.h"

#include <QTest>

using testsupport::ModalAnswerer;

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void messageShowsItsTextAsTyped_data();
    void messageShowsItsTextAsTyped();
    void titleIsNeverCut_data();
    void titleIsNeverCut();
    void questionAnswers_data();
    void questionAnswers();
};

void TestMessages::messageShowsItsTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup from a vocabulary file") << QStringLiteral("<b>slnko</b>");
    QTest::newRow("an entity") << QStringLiteral("&amp;");
    QTest::newRow("plain") << QStringLiteral("koniec testu");
}

void TestMessages::messageShowsItsTextAsTyped()
{
    QFETCH(QString, text);
    ModalAnswerer answerer;
    QWidget window;
    common::ShowMessage(&window, QStringLiteral("Lexora"), text, QMessageBox::Warning);
    QCOMPARE(answerer.seen.size(), 1);
    const ModalAnswerer::Seen& box = answerer.seen.front();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.title, QStringLiteral("Lexora"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QCOMPARE(box.format, Qt::PlainText);
}

// The suite's shortest messages under each caption it uses: the box is wide enough for a window manager's
// title bar to show the caption whole, in a bold and larger face, beside an icon and three buttons.
void TestMessages::titleIsNeverCut_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("hangman, a word done") << "Lexora"
                                          << "urobil" << int(QMessageBox::NoIcon);
    QTest::newRow("hangman, lost") << "Lexora"
                                   << "prehrali ste!" << int(QMessageBox::NoIcon);
    QTest::newRow("dictation, the end") << "Lexora"
                                        << "koniec testu" << int(QMessageBox::NoIcon);
    QTest::newRow("a warning") << "Tarvik"
                               << "x" << int(QMessageBox::Warning);
    QTest::newRow("Vortana's error") << "CHYBA!"
                                     << "" << int(QMessageBox::Critical);
    QTest::newRow("a long caption") << "Lexora – slovník anglických a slovenských slov"
                                    << "ok" << int(QMessageBox::NoIcon);
}

void TestMessages::titleIsNeverCut()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, icon);
    ModalAnswerer answerer;
    QWidget window;
    common::ShowMessage(&window, caption, text, QMessageBox::Icon(icon));
    QCOMPARE(answerer.seen.size(), 1);
    QFont title = window.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    const int frameButtons = 3 * 24 + 24;
    QVERIFY2(answerer.seen.front().width >= QFontMetrics(title).horizontalAdvance(caption) + frameButtons,
             qPrintable(QString::number(answerer.seen.front().width)));
}

void TestMessages::questionAnswers_data()
{
    QTest::addColumn<int>("button");  // clicked; NoButton: Enter on the default button
    QTest::addColumn<bool>("yes");
    QTest::newRow("Áno") << int(QMessageBox::Yes) << true;
    QTest::newRow("Nie") << int(QMessageBox::No) << false;
    QTest::newRow("Enter") << int(QMessageBox::NoButton) << false;
}

void TestMessages::questionAnswers()
{
    QFETCH(int, button);
    QFETCH(bool, yes);
    ModalAnswerer answerer;
    if (button != QMessageBox::NoButton)
        answerer.AnswerQuestion(QMessageBox::StandardButton(button));
    QWidget window;
    QCOMPARE(common::AskYesNo(&window, QStringLiteral("Tarvik"), QStringLiteral("Naozaj?")), yes);
    QCOMPARE(answerer.Questions(), QStringList{QStringLiteral("Naozaj?")});
    QCOMPARE(answerer.seen.front().title, QStringLiteral("Tarvik"));
    QStringList buttons = answerer.seen.front().buttons;
    buttons.sort();  // their order on screen is the platform's
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Nie"), QStringLiteral("Án&o")}));
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
