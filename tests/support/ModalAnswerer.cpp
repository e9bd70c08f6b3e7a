#include "ModalAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace testsupport {

ModalAnswerer::ModalAnswerer()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start();
}

QStringList ModalAnswerer::Messages() const
{
    QStringList texts;
    for (const Seen& s : seen) {
        if (s.kind == QLatin1String("message"))
            texts << s.text;
    }
    return texts;
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.append({QStringLiteral("message"), box->windowTitle(), box->text(), static_cast<int>(box->icon()),
                     box->textFormat()});
        box->done(QMessageBox::Ok);
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen.append({QStringLiteral("input"), input->windowTitle(), input->labelText(), 0});
        const std::optional<QString> answer = inputs_.isEmpty() ? std::nullopt : inputs_.dequeue();
        if (answer) {
            input->setTextValue(*answer);
            input->accept();
        } else {
            input->reject();
        }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        seen.append({QStringLiteral("file"), dialog->windowTitle(), dialog->nameFilters().join(QStringLiteral(";;")), 0});
        const std::optional<QString> path = files_.isEmpty() ? std::nullopt : files_.dequeue();
        if (path) {
            dialog->selectFile(*path);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides accept(); the override still runs
        } else {
            dialog->reject();
        }
    }
}

}  // namespace testsupport
