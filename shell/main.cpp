/*
 * Reads the options, puts one AppShell on the stage's root and runs the application; a
 * std::exception thrown on the way is printed and ends the program with status 1.
 */
#include "platform/Application.h"
#include "platform/Options.h"
#include "shell/AppShell.h"

int main(int argc, char** argv) {
  try {
    const auto options =
        platform::Options::parse("quillora", "A recipe book whose recipes are cooking games.", {argv + 1, argv + argc});
    if (options.exitStatus) return *options.exitStatus;
    platform::Application application(platform::AppFolder::ofThisProgram(), options.parameters);
    application.stage().root().add<shell::AppShell>();
    application.run();
    return 0;
  } catch (const std::exception& error) {
    platform::printProblem(error.what());
    return 1;
  }
}
