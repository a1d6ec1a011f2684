// The start-up's one step that ties the data's place to the drawing.
#include "shell/program_folder.h"

#include "library/game_data.h"
#include "shell/render/background.h"

void useProgramFolder(const std::string& folder) {
    setProgramFolder(folder);
    setBackgroundFile(gameDataPath("backgr.tga"));
}
