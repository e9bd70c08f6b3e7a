#pragma once

#include "LookupWindow.h"

#include <QString>

namespace lookup {

// A control's place in twips: inside Frame1 for the frame's controls, else inside the client area.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

// Everything in which the two configurations of the lookup window differ.
struct Design {
    QString caption;
    bool ownWindow;  // a window of its own with a sizable frame and a task-bar entry (Tarvik)
    int clientWidth;
    int clientHeight;
    QString databaseName;
    QString label1;
    QString label2;
    QString gridCaption;
    QString heading1;
    QString heading2;
    QString messageCaption;  // the caption of message boxes: the program's title
    Place frame1;
    Place label1Place;
    Place text0;
    Place label2Place;
    Place text1;
    Place grid;
};

const Design& DesignOf(Configuration configuration);

}  // namespace lookup
