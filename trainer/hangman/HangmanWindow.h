#pragma once

#include <QWidget>

namespace trainer {

class HangmanWindow : public QWidget {
    Q_OBJECT

public:
    explicit HangmanWindow(QWidget* parent = nullptr);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();
};

}  // namespace trainer
