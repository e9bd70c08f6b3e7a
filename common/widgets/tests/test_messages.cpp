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

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
