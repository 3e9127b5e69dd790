/*
 * Reads and edits the documents the device has saved. The commands that write first take their
 * arguments, then close the game, then change the storage, and leave the game closed; the next
 * command that needs it starts it on the changed save. That order keeps anything the game writes
 * while closing from replacing the edit.
 */
#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "drive/command.h"

namespace drive {
namespace {

// Gives the text itself, or the whole contents of the file after an @: "@save.json" reads
// save.json. Two quote characters alone stand for an empty text. An empty file gives an empty text
// too, and one that cannot be opened throws.
std::string TextOrFile(const std::string& argument) {
  if (argument == "\"\"") return {};
  if (!argument.starts_with('@')) return argument;
  std::ifstream file(argument.substr(1));
  if (!file) throw std::runtime_error("cannot read " + argument.substr(1));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const Command kSaved("saved", "[KEY]", "Print a saved document, or list the keys",
                     [](Session& session, Arguments& arguments) {
                       // With a key the handler returns here, so the listing below runs only when
                       // no key is given.
                       if (!arguments.Empty()) return fmt::print("{}\n", session.Device().SavedText(arguments.Word()));
                       for (const auto& [key, text] : session.Device().Platform().storage.entries)
                         fmt::print("{}\n", key);
                     });

const Command kReplace("replace", "KEY TEXT|@FILE", "Close the game and replace a saved document (\"\" empties it)",
                       [](Session& session, Arguments& arguments) {
                         const std::string key = arguments.Word();
                         // The file is read before Quit(), so an unreadable one fails with the
                         // game still running and the save unchanged.
                         const std::string text = TextOrFile(arguments.Rest());
                         session.Device().Quit();
                         session.Device().SetSaved(key, text);
                       });

const Command kPatch("patch", "KEY JSON|@FILE", "Close the game and change some keys of a saved document",
                     [](Session& session, Arguments& arguments) {
                       const std::string key = arguments.Word();
                       const std::string changes = TextOrFile(arguments.Rest());
                       session.Device().Quit();
                       session.Device().PatchSaved(key, changes);
                     });

const Command kFlag("flag", "NAME [VALUE]", "Close the game and set a flag of the profile",
                    [](Session& session, Arguments& arguments) {
                      const std::string name = arguments.Word();
                      session.Device().Quit();
                      // Without a value the flag is set to "true"; clearing it takes an explicit
                      // value.
                      session.Device().SetSavedFlag(name, arguments.Empty() ? "true" : arguments.Word());
                    });

}  // namespace
}  // namespace drive
