#pragma once
// The "View" menu of the dialog: "Fractions" shows the coordinates and Z of the result
// list as exact fractions, "Integer points" adds the best whole-number points for the
// maximum and the minimum after it. The choices are kept in the user's settings.

#include <QtGlobal>
#include <string>
#include <vector>

class QSettings;

namespace quorvel {

struct MainProgram;

inline constexpr const char *ViewMenuTitle = QT_TRANSLATE_NOOP("Dialog", "&View");
inline constexpr const char *FractionsMenuText = QT_TRANSLATE_NOOP("Dialog", "Fractions");
// The settings key of the "Fractions" choice.
inline constexpr const char *FractionsSettingKey = "view/fractions";
inline constexpr const char *IntegerPointsMenuText = QT_TRANSLATE_NOOP("Dialog", "Integer points");
inline constexpr const char *IntegerPointsSettingKey = "view/integerPoints";

// Adds the "View" menu in front of "&Info" with the choice read from the settings.
void InstallViewMenu(MainProgram &program);
// Turns "Fractions" on or off, keeps the choice and shows the results on hand again.
void SetShowFractions(MainProgram &program, bool on);
void SetShowIntegerPoints(MainProgram &program, bool on);

// The result list as the dialog shows it: `lines` (BuildResultLines of the problem)
// with fractions and the whole-number optimum where those options are on.
std::vector<std::string> ResultListLines(const MainProgram &program, std::vector<std::string> lines);

} // namespace quorvel
