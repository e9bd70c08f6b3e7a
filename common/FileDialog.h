#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace common {

// The common file-open dialog of a window. ShowOpen shows a modal QFileDialog; a cancel leaves
// FileName unchanged and, once CancelError is set, throws DataError.
class FileDialog : public QObject {
    Q_OBJECT

public:
    FileDialog(const QString& name, QWidget* window);

    // "description|pattern", for example "Súbor Lexora|*.ang".
    QString Filter;
    bool CancelError = false;
    QString FileName;

    void ShowOpen();

    // The QFileDialog name filter for Filter; the extension matches in any letter case.
    static QString NameFilter(const QString& filter);

private:
    QWidget* window_;
};

}  // namespace common
