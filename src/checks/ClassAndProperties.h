#pragma once

#include <string>

class DrawingSurface;
class Report;

// "I" … "IV" for the classes 1 to 4; any other value leaves `text` as it was.
void classText(int sectionClass, std::string& text);

// The classes of the section for each stress state and its gross (and, where a
// class is 4, effective) properties in centimetre units. Computes nothing new.
void drawClassAndProperties(Report& report, DrawingSurface& s);
