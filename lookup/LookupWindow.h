#pragma once

#include <QWidget>

namespace lookup {

// The trainer's dictionary, or the whole of the postal-code program.
enum class Configuration { Dictionary, Postcodes };

class LookupWindow : public QWidget {
    Q_OBJECT

public:
    explicit LookupWindow(Configuration configuration, QWidget* parent = nullptr);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();
};

}  // namespace lookup
