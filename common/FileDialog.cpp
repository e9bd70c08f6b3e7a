#include "FileDialog.h"

#include "DataControl.h"

#include <QFileDialog>

namespace common {

FileDialog::FileDialog(const QString& name, QWidget* window) : QObject(window), window_(window)
{
    setObjectName(name);
}

QString FileDialog::NameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    const QString description = bar < 0 ? filter : filter.left(bar);
    const QString pattern = bar < 0 ? QStringLiteral("*") : filter.mid(bar + 1);
    // Files copied from old Windows disks often carry upper-case extensions, so match letters in both cases.
    QString anyCase;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            anyCase += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
        else
            anyCase += c;
    }
    return description + QStringLiteral(" (") + anyCase + u')';
}

bool FileDialog::ShowOpen()
{
    QFileDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // one dialog on every desktop, and one a test can drive
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(NameFilter(Filter));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FileName = dialog.selectedFiles().constFirst();
        return true;
    }
    return false;
}

bool OpenChosenDatabase(FileDialog& dialog, DataControl& data, const QString& filter, const QString& table)
{
    dialog.Filter = filter;
    if (!dialog.ShowOpen())
        return false;
    OpenDatabase(data, dialog.FileName, table);
    return true;
}

void OpenDatabase(DataControl& data, const QString& file, const QString& table)
{
    data.SetDatabaseName(file);
    data.Refresh();
    data.SetRecordSource(table);
    data.SetRecordsetType(RecordsetType::Table);
    data.Refresh();
}

}  // namespace common
