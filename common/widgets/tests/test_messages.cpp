// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/Messages.h"
#include "tests/support/ModalAnswerer.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

using testsupport::ModalAnswerer;

// Each box of Messages.h is opened modally over a local parent window. Its data slot runs first
// and builds the rows, which QFETCH reads back in the test slot.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void messageShowsItsTextAsTyped_data();
    void messageShowsItsTextAsTyped();
    void titleIsNeverCut_data();
    void titleIsNeverCut();
    void questionAnswers_data();
    void questionAnswers();
    void boxOfAWindowDeletedMeanwhileEndsOnce_data();
    void boxOfAWindowDeletedMeanwhileEndsOnce();
    void passwordIsTypedUnseen_data();
    void passwordIsTypedUnseen();
};

void TestMessages::messageShowsItsTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    // MakeBox sets Qt::PlainText, so markup and an entity must come back unchanged. As rich text,
    // "<b>slnko</b>" would show as bold "slnko" and "&amp;" as "&".
    QTest::newRow("markup from a vocabulary file") << QStringLiteral("<b>slnko</b>");
    QTest::newRow("an entity") << QStringLiteral("&amp;");
    QTest::newRow("plain") << QStringLiteral("koniec testu");
}

void TestMessages::messageShowsItsTextAsTyped()
{
    QFETCH(QString, text);
    // The answerer exists before the box opens because ShowMessage blocks in exec until the box
    // ends; afterwards its seen list is checked for what the box held.
    ModalAnswerer answerer;
    QWidget window;
    common::ShowMessage(&window, QStringLiteral("Lexora"), text, QMessageBox::Warning);
    QCOMPARE(answerer.seen.size(), 1);
    const ModalAnswerer::Seen& box = answerer.seen.front();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.title, QStringLiteral("Lexora"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // The format is compared as well as the text, because a box's text property keeps markup as
    // given whatever format renders it.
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
    // An empty message still gets a box as wide as its caption needs, since MakeBox's spacer
    // depends only on the caption.
    QTest::newRow("Vortana's error") << "CHYBA!"
                                     << "" << int(QMessageBox::Critical);
    // A caption far longer than its message shows that the width grows with the caption rather
    // than stopping at a fixed minimum.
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
    // This is the test's own estimate of a title bar. MakeBox instead adds 1.25 × the caption's
    // advance plus 150: a 40-pixel caption gives a spacer of at least 40 × 1.25 + 150 = 200
    // pixels.
    QFont title = window.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    // Three title-bar buttons of 24 pixels, and 24 more for the window icon.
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
    // The Enter row scripts no answer and expects false, since AskYesNo makes "Nie" the default
    // button.
    if (button != QMessageBox::NoButton)
        answerer.AnswerQuestion(QMessageBox::StandardButton(button));
    QWidget window;
    QCOMPARE(common::AskYesNo(&window, QStringLiteral("Tarvik"), QStringLiteral("Naozaj?")), yes);
    QCOMPARE(answerer.Questions(), QStringList{QStringLiteral("Naozaj?")});
    QCOMPARE(answerer.seen.front().title, QStringLiteral("Tarvik"));
    QStringList buttons = answerer.seen.front().buttons;
    buttons.sort();  // their order on screen is the platform's
    // Sorting by code point puts "&Nie" first, because '&' (0x26) comes before 'Á' (0xC1). The
    // mnemonic markers are compared as set.
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Nie"), QStringLiteral("Án&o")}));
}

void TestMessages::boxOfAWindowDeletedMeanwhileEndsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "message";
    QTest::newRow("question") << "question";
    QTest::newRow("yes or no") << "yes or no";
    QTest::newRow("input") << "input";
}

// A window that deletes itself on close may be closed from inside its own box's event loop; the box
// then goes with the window, once, and the caller hears the box's Escape answer.
void TestMessages::boxOfAWindowDeletedMeanwhileEndsOnce()
{
    QFETCH(QString, kind);
    // The window deletes itself on close from inside the box's loop, so it is reached only through
    // this QPointer afterwards.
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QPointer<QWidget> shown;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Every 5 ms the timer looks for the box; once the box is visible, the window is closed.
        // WA_DeleteOnClose deletes the window with its child box, and the then-null window stops
        // later ticks from closing again.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && window) {
            shown = modal;
            window->close();
        }
    });
    closer.start();
    if (kind == QLatin1String("message")) {
        common::ShowMessage(window, QStringLiteral("Lexora"), QStringLiteral("Zmenu sa nepodarilo uložiť."));
    } else if (kind == QLatin1String("question")) {
        // The box ends by deletion, not by a click, so AskChoice answers escapeChoice 1 through
        // its `!box` check.
        QCOMPARE(common::AskChoice(window, QStringLiteral("Tarvik"), QStringLiteral("Skončiť?"),
                                   {QStringLiteral("Áno"), QStringLiteral("Nie")}, 0, 1),
                 1);
    } else if (kind == QLatin1String("yes or no")) {
        // AskYesNo's `&& box` turns a deleted box into false.
        QVERIFY(!common::AskYesNo(window, QStringLiteral("Tarvik"), QStringLiteral("Naozaj?")));
    } else {
        // AskWithEcho reads no text from a dialog that has gone, so the answer is empty.
        QCOMPARE(common::AskText(window, QStringLiteral("Lexora"), QStringLiteral("Heslo")), QString());
    }
    // The box went with its window. Reaching this line also shows the helpers' delete of the null
    // pointer they then hold did nothing.
    QVERIFY(window.isNull());  // deleted while its box was open
    QVERIFY(shown.isNull());
}

void TestMessages::passwordIsTypedUnseen_data()
{
    QTest::addColumn<bool>("secret");
    QTest::newRow("password") << true;
    QTest::newRow("plain text") << false;
}

// The peek password is typed in front of a class: the box shows dots, yet hands over what was typed.
void TestMessages::passwordIsTypedUnseen()
{
    QFETCH(bool, secret);
    // There are 12 characters with a non-Latin-1 letter and spaces; each must be hidden by the
    // mask.
    const QString typed = QStringLiteral("čaj o piatej");
    QWidget window;
    QString shown;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QTimer typist;
    typist.setInterval(5);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* line = box && box->isVisible() ? box->findChild<QLineEdit*>() : nullptr;
        if (!line)
            return;
        // The timer is stopped first, so that only this one box is typed into, once.
        typist.stop();
        echo = line->echoMode();
        // Key by key, as a user types; keyClicks() takes Latin-1 only.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The display is read before Return ends the dialog. In Password mode each character shows
        // as one mask character.
        shown = line->displayText();
        QTest::keyClick(line, Qt::Key_Return);
    });
    typist.start();
    const QString answer = secret ? common::AskPassword(&window, QStringLiteral("Lexora"), QStringLiteral("Heslo"))
                                  : common::AskText(&window, QStringLiteral("Lexora"), QStringLiteral("Heslo"));
    // Both modes hand back what was typed; the echo mode changes only what the line shows.
    QCOMPARE(answer, typed);
    QCOMPARE(echo, secret ? QLineEdit::Password : QLineEdit::Normal);
    // In Password mode there are 12 mask characters, and otherwise the 12 typed ones.
    QCOMPARE(shown.size(), typed.size());
    if (!secret) {
        QCOMPARE(shown, typed);
        return;
    }
    // No typed character, the space included, may appear in the masked display.
    for (const QChar c : typed)
        QVERIFY2(!shown.contains(c), qPrintable(shown));
}

// QTEST_MAIN creates the QApplication that the modal widget boxes need and runs every slot.
QTEST_MAIN(TestMessages)
#include "test_messages.moc"
