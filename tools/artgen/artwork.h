#pragma once

#include <QImage>
#include <QString>

// Every picture of the program, each drawn at its final pixel size.
namespace art {

// backgrounds.cpp
QImage mainBackground();    // 980 x 675
QImage pageBackground();    // 720 x 541
QImage splashScreen();      // 450 x 350
QImage dialogBackground();  // 506 x 202
QImage aboutBackground();   // 721 x 542

// controls.cpp
QImage stageBanner(const QString& title);    // 260 x 35
QImage pageHeading(const QString& title);    // 200 x 30
QImage buttonFace(int width, int height, bool pressed);

// symbols.cpp
enum class Quadrant { Strength, Weakness, Opportunity, Threat };
enum class Turn { Undo, Redo };
QImage historyArrow(Turn turn);          // 54 x 42
QImage quadrantIcon(Quadrant quadrant);  // 16 x 16 on the mask colour
QImage handCursor();                     // 32 x 32, fingertip at (12, 1)
QImage programIcon(int size);

}  // namespace art
