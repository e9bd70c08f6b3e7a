#pragma once

#include <QWidget>

namespace lookup {

class LookupWindow : public QWidget {
    Q_OBJECT

public:
    explicit LookupWindow(QWidget* parent = nullptr);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();
};

}  // namespace lookup
