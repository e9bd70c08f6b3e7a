// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

// The help pages as a reader sees them: their text, and the pages their links lead to.
class TestHelpPages : public QObject {
    Q_OBJECT

private:
    static QDir Pages() { return QDir(QStringLiteral(LEXORA_SOURCE_DIR "/help")); }

    static QString Read(const QString& name)
    {
        QFile file(Pages().filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void page_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = Pages().entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
        QVERIFY(names.contains(QStringLiteral("index.htm")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // A menu's name is shown as the menu bar shows it, without the "&" that marks its access key.
    void page()
    {
        QFETCH(QString, name);
        const QString html = Read(name);
        QVERIFY2(!html.isEmpty(), qPrintable(name));
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();
        QVERIFY2(!text.contains(u'&'), qPrintable(text.mid(text.indexOf(u'&') - 20, 40)));

        static const QRegularExpression link(QStringLiteral("href=\"(?![a-z]+:)([^\"#]+)"));
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(Pages().exists(target), qPrintable(name + QStringLiteral(" -> ") + target));
        }
    }
};

QTEST_MAIN(TestHelpPages)
#include "test_helppages.moc"
