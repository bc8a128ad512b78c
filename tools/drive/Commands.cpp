/*
 * Turns a line of text into a call on the app. execute() splits the line into a name and words,
 * finds the name in the `commands` table, checks the number of words and hands a Call to the
 * entry's function. The same table gives the help text and the synopsis in error messages. Bad
 * input is reported by throwing std::invalid_argument, and the words are split and counted before
 * the command runs.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "tools/player/Player.h"

namespace drive {
namespace {

/// What a command works with: the app, the words after its name, and the output.
struct Call {
  harness::App& app;
  std::vector<std::string> words;
  std::ostream& out;

  template <class Number>
  Number number(size_t index) const {
    std::istringstream in(words.at(index));
    Number value{};
    // The whole word has to be used up: `12` leaves the stream at its end, but `12x`, or `3.5`
    // read as an int, stops early and throws.
    if (!(in >> value) || !in.eof()) throw std::invalid_argument(words[index] + " is not a number");
    return value;
  }
  stage::Point point() const { return {number<float>(0), number<float>(1)}; }
};

struct Command {
  std::string name;
  std::vector<std::string> arguments;
  void (*run)(const Call&);

  std::string synopsis() const {
    std::string text = name;
    for (const std::string& argument : arguments) text += ' ' + argument;
    return text;
  }
};

void tick(const Call& call) {
  const int count = call.number<int>(0);
  if (count < 0) throw std::invalid_argument("time does not run backwards");
  call.app.tick(count);
}

void pressKey(const Call& call) {
  using stage::Key;
  static const std::map<std::string, Key> keys{
      {"back", Key::back},         {"left", Key::left}, {"right", Key::right}, {"pageup", Key::pageUp},
      {"pagedown", Key::pageDown}, {"home", Key::home}, {"end", Key::end}};
  const auto found = keys.find(call.words[0]);
  if (found == keys.end()) throw std::invalid_argument("the keys are back, left, right, pageup, pagedown, home, end");
  call.app.key(found->second);
}

void play(const Call& call) {
  const int level = call.number<int>(1);
  const int frame = call.number<int>(2);
  player::Player(call.app, call.words[0]).playTo(level, frame);
}

/// key=value pairs; a value with a space in it is quoted.
void printState(const Call& call) {
  const char* separator = "";
  for (const auto& [key, value] : call.app.state()) {
    // exchange() gives the empty string the first time and a space from then on, so the line
    // neither starts nor ends with one.
    call.out << std::exchange(separator, " ") << key << '=';
    value.find_first_of(" \"") == std::string::npos ? call.out << value : call.out << std::quoted(value);
  }
  // endl also flushes, so a program that reads through a pipe has the state at once.
  call.out << std::endl;
}

// execute() enforces the length of `arguments`, which is why the functions can index `words`
// without a check of their own.
const std::vector<Command> commands{
    {"tick", {"N"}, tick},
    {"press", {"X", "Y"}, [](const Call& call) { call.app.press(call.point()); }},
    {"move", {"X", "Y"}, [](const Call& call) { call.app.move(call.point()); }},
    {"release", {"X", "Y"}, [](const Call& call) { call.app.release(call.point()); }},
    {"key", {"NAME"}, pressKey},
    {"activate", {}, [](const Call& call) { call.app.stage().activate(); }},
    {"deactivate", {}, [](const Call& call) { call.app.stage().deactivate(); }},
    {"shot", {"FILE.png"}, [](const Call& call) { call.app.shot(call.words[0]); }},
    {"play", {"GAME", "LEVEL", "FRAME"}, play},
    {"state", {}, printState},
};

}  // namespace

std::string describeCommands() {
  std::string text;
  for (const Command& command : commands) text += "\n  " + command.synopsis();
  return text;
}

void execute(harness::App& app, const std::string& line, std::ostream& out) {
  std::istringstream in(line);
  std::string name;
  if (!(in >> name)) return;
  Call call{app, {}, out};
  // quoted() takes "a b" as one word and strips the quotes; a bare word ends at white space.
  for (std::string word; in >> std::quoted(word);) call.words.push_back(word);

  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw std::invalid_argument("there is no command " + name);
  if (call.words.size() != command->arguments.size()) throw std::invalid_argument("expected " + command->synopsis());
  command->run(call);
}

}  // namespace drive
