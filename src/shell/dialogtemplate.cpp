#include "shell/dialogtemplate.h"

#include <array>

namespace quorvel {

namespace {

constexpr std::array<ControlTemplate, 51> Template{{
    // id, kind, text, x, y, width, height, visible, enabled[, blanks after the text]
    {22, TemplateControl::Icon, "BTGRD", 373, 27, 16, 16, true, true},
    {23, TemplateControl::Icon, "BTGRD2", 373, 27, 16, 16, false, true},
    {400, TemplateControl::GroupBox, "  Exercise", 11, 6, 387, 84, true, true, 173},
    {120, TemplateControl::Edit, "", 262, 216, 30, 10, true, true},
    {121, TemplateControl::Edit, "", 262, 230, 30, 10, true, true},
    {-1, TemplateControl::Label, " Constraints", 235, 108, 45, 8, true, true},
    {3, TemplateControl::PushButton, "ok", 381, 182, 11, 10, true, true},
    {6, TemplateControl::PushButton, "eliminate", 240, 137, 44, 11, true, true},
    {4, TemplateControl::PushButton, "new", 240, 122, 44, 11, true, true},
    {150, TemplateControl::ListBox, "", 37, 119, 159, 45, true, true},
    {-3, TemplateControl::Label, "  vertex   Z    maximum / minimum              ", 39, 109, 121, 8, true, true},
    {-4, TemplateControl::Label, " A:", 248, 217, 9, 8, true, true},
    {-5, TemplateControl::Label, " B:", 248, 231, 10, 9, true, true},
    {9, TemplateControl::PushButton, "&New", 320, 5, 23, 11, true, false},
    {10, TemplateControl::PushButton, "supr", 344, 5, 20, 11, true, false},
    {5, TemplateControl::PushButton, "Solve", 322, 271, 70, 15, true, true},
    {-10, TemplateControl::Label, " code:", 278, 7, 19, 7, true, true},
    {50, TemplateControl::CheckBox, "show", 292, 245, 37, 9, true, true},
    {51, TemplateControl::GroupBox, " Laying out: ", 227, 95, 170, 169, true, true},
    {52, TemplateControl::GroupBox, "Objective function:     Z = A x + B y ", 237, 201, 150, 57, true, true},
    {201, TemplateControl::ComboBox, "", 57, 4, 216, 97, true, true},
    {140, TemplateControl::MultiLineEdit, "", 16, 34, 297, 49, true, true},
    {12, TemplateControl::Label, "  Statement", 18, 24, 42, 8, true, true},
    {13, TemplateControl::GroupBox, " Result ", 19, 95, 195, 191, true, true},
    {15, TemplateControl::Edit, "", 297, 5, 22, 10, true, true},   // wide enough for "65535"
    {16, TemplateControl::ConstraintEdit, "", 292, 169, 93, 9, true, true},
    {45, TemplateControl::PushButton, "<=", 357, 183, 10, 8, true, true},
    {46, TemplateControl::PushButton, ">=", 367, 183, 10, 8, true, true},
    {100, TemplateControl::ListBox, "", 299, 109, 79, 55, true, true},
    {19, TemplateControl::GroupBox, "Save", 322, 21, 70, 62, true, true},
    {20, TemplateControl::CheckBox, "Laying out", 326, 56, 45, 9, true, true},
    {21, TemplateControl::CheckBox, "Statement", 326, 44, 45, 9, true, true},
    {300, TemplateControl::Frame, "", 38, 171, 159, 108, true, true},
    {-1, TemplateControl::Label, " Edition: ", 236, 170, 30, 8, true, true},
    {24, TemplateControl::CheckBox, "Solved ex.", 326, 68, 45, 9, true, true},
    {30, TemplateControl::PushButton, "1", 237, 183, 8, 8, true, true},
    {31, TemplateControl::PushButton, "2", 245, 183, 8, 8, true, true},
    {32, TemplateControl::PushButton, "3", 253, 183, 8, 8, true, true},
    {33, TemplateControl::PushButton, "4", 261, 183, 8, 8, true, true},
    {34, TemplateControl::PushButton, "5", 269, 183, 8, 8, true, true},
    {35, TemplateControl::PushButton, "6", 277, 183, 8, 8, true, true},
    {36, TemplateControl::PushButton, "7", 285, 183, 8, 8, true, true},
    {37, TemplateControl::PushButton, "8", 293, 183, 8, 8, true, true},
    {38, TemplateControl::PushButton, "9", 301, 183, 8, 8, true, true},
    {39, TemplateControl::PushButton, "0", 309, 183, 8, 8, true, true},
    {40, TemplateControl::PushButton, ".", 317, 183, 8, 8, true, true},
    {43, TemplateControl::PushButton, "+", 341, 183, 8, 8, true, true},
    {44, TemplateControl::PushButton, "-", 349, 183, 8, 8, true, true},
    {41, TemplateControl::PushButton, "x", 325, 181, 8, 10, true, true},
    {42, TemplateControl::PushButton, "y", 333, 181, 8, 10, true, true},
    {14, TemplateControl::Icon, "NEW", 370, 2, 16, 16, true, true},
}};

} // namespace

std::span<const ControlTemplate> MainDialogTemplate()
{
    return Template;
}

} // namespace quorvel
