#include "toolsedit.h"

#include "filenames.h"
#include "format/textcodec.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel {

namespace {

constexpr std::array<ToolsEditorTexts, 3> Texts = {{
    {
        "Edició d'eines de Quorvel",
        "Entrades del menú Eines:",
        "Text del menú:",
        "Programa o document:",
        "Carpeta:",
        "Nota:",
        "Els paràmetres poden seguir el programa després d'un espai. "
        "Escriviu entre cometes dobles un nom que contingui espais.",
        "Afegeix",
        "Elimina",
        "Puja",
        "Baixa",
        "Cerca...",
        "Desa",
        "Tanca",
        "Entrada nova",
        "Trieu un programa o document",
        "S'ha desat Tools.rel.",
        "El menú Eines admet com a màxim 64 entrades.",
        "L'entrada %1 necessita un text del menú i un programa o document.",
        "No s'ha pogut desar Tools.rel:\n%1",
        "Voleu desar els canvis a Tools.rel?",
    },
    {
        "Quorvel tools edition",
        "Entries of the Tools menu:",
        "Menu text:",
        "Program or document:",
        "Folder:",
        "Note:",
        "Parameters may follow the program after a blank. "
        "Put a name that holds blanks in double quotes.",
        "Add",
        "Delete",
        "Move up",
        "Move down",
        "Browse...",
        "Save",
        "Close",
        "New entry",
        "Choose a program or document",
        "Tools.rel saved.",
        "The Tools menu holds at most 64 entries.",
        "Entry %1 needs a menu text and a program or document.",
        "Tools.rel could not be saved:\n%1",
        "Save the changes to Tools.rel?",
    },
    {
        "Edición de utilidades de Quorvel",
        "Entradas del menú Utilidades:",
        "Texto del menú:",
        "Programa o documento:",
        "Carpeta:",
        "Nota:",
        "Los parámetros pueden seguir al programa tras un espacio. "
        "Escriba entre comillas dobles un nombre que contenga espacios.",
        "Añadir",
        "Eliminar",
        "Subir",
        "Bajar",
        "Buscar...",
        "Guardar",
        "Cerrar",
        "Entrada nueva",
        "Elija un programa o documento",
        "Se ha guardado Tools.rel.",
        "El menú Utilidades admite como máximo 64 entradas.",
        "La entrada %1 necesita un texto del menú y un programa o documento.",
        "No se ha podido guardar Tools.rel:\n%1",
        "¿Desea guardar los cambios en Tools.rel?",
    },
}};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ValidPosition(const std::vector<ToolEntry> &entries, int position)
{
    return position >= 1 && static_cast<std::size_t>(position) <= entries.size();
}

} // namespace

int LanguageIndexFromCode(const std::string &code)
{
    const std::string lower = Lower(code);
    if (lower == "cat")
        return 0;
    if (lower == "esp")
        return 2;
    return 1;
}

const ToolsEditorTexts &EditorTexts(int languageIndex)
{
    return Texts[languageIndex >= 0 && languageIndex <= 2 ? static_cast<std::size_t>(languageIndex) : 1];
}

int AddToolEntry(std::vector<ToolEntry> &entries, int position, const std::string &caption)
{
    if (entries.size() >= static_cast<std::size_t>(MaxToolEntries))
        return 0;
    const int at = std::clamp(position, 0, static_cast<int>(entries.size()));
    ToolEntry entry;
    entry.caption = caption;
    entries.insert(entries.begin() + at, entry);
    return at + 1;
}

bool DeleteToolEntry(std::vector<ToolEntry> &entries, int position)
{
    if (!ValidPosition(entries, position))
        return false;
    entries.erase(entries.begin() + (position - 1));
    return true;
}

bool MoveToolEntry(std::vector<ToolEntry> &entries, int position, int step)
{
    if (!ValidPosition(entries, position) || !ValidPosition(entries, position + step) || (step != 1 && step != -1))
        return false;
    std::swap(entries[static_cast<std::size_t>(position - 1)], entries[static_cast<std::size_t>(position - 1 + step)]);
    return true;
}

void SetTargetFromFile(ToolEntry &entry, const std::string &path, const std::string &currentFolder)
{
    const std::size_t slash = LastCharPos('/', path);
    std::string folder = slash > 1 ? path.substr(0, slash - 1) : (slash == 1 ? "/" : "");
    std::string name = path.substr(slash);
    if (folder == currentFolder)
        folder.clear();
    if (name.find_first_of(" \t") != std::string::npos)
        name = '"' + name + '"';
    entry.target = Utf8ToWindows1252(name);
    entry.folder = Utf8ToWindows1252(folder);
}

} // namespace quorvel
