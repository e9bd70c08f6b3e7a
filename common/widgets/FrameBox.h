// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

namespace common {

// A frame as the design draws it, in every style: its border line runs through the middle of its
// caption, which stands near the left end of the top line on the frame's background. The border takes
// no room of its own, so the controls inside sit where their twips put them.
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn, its background included; empty without a caption.
    QRect CaptionRect() const;
    // The height at which the top border line runs.
    int TopLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace common
