#pragma once

#include <QWidget>

namespace trainer {

class DictationWindow : public QWidget {
    Q_OBJECT

public:
    explicit DictationWindow(QWidget* parent = nullptr);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();
};

}  // namespace trainer
