#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/services/Adverts.h"
#include "stage/services/Audio.h"
#include "stage/services/Files.h"

namespace stage {

/// Named sets of keys that outlive the run.
class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<std::string> read(const std::string& store, const std::string& key) = 0;
  virtual void write(const std::string& store, const std::string& key, const std::string& value) = 0;
};

class Links {
 public:
  virtual ~Links() = default;

  /// The address that settings.xml gives the link of this name; empty if it gives none.
  virtual std::string address(const std::string& link) = 0;
  /// Opens it in the system's browser. A refusal is not reported.
  virtual void open(const std::string& address) = 0;

  void follow(const std::string& link) { open(address(link)); }
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void share(const std::vector<std::string>& texts) = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  /// "ARM", "x86" or the like.
  virtual std::string architecture() = 0;
  virtual void keepAwake() = 0;
  /// Ends the app after the present event.
  virtual void exit() = 0;
  /// A start-up parameter: `--data FILE` is "data". Empty if it was not given.
  virtual std::string parameter(const std::string& name) = 0;
  /// Writes one line to standard error.
  virtual void warn(const std::string& message) = 0;
};

/// All that the app needs of the machine, apart from drawing.
struct Services {
  Audio& audio;
  Files& files;
  Store& store;
  Links& links;
  Adverts& adverts;
  ShareSheet& shareSheet;
  Device& device;
};

}  // namespace stage
