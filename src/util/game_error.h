#pragma once

#include <stdexcept>
#include <string>

namespace kv {

// Failure numbers shown in the "Unexpected Error!" report. They follow the
// classic run-time error numbers players may already know from other games.
enum class Failure : int {
  InvalidCall = 5,
  Overflow = 6,
  OutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileName = 52,
  FileNotFound = 53,
  ReadPastEnd = 62,
  FileAccess = 75,
  BadFileFormat = 321,
  BadPicture = 481,
  Platform = 1000,
};

// Every failure below the program driver is one of these: it carries the
// number for the report and a message naming the file or value at fault.
class GameError : public std::runtime_error {
 public:
  GameError(Failure failure, const std::string& message)
      : std::runtime_error(message), failure_(failure) {}

  Failure failure() const { return failure_; }
  int number() const { return static_cast<int>(failure_); }

 private:
  Failure failure_;
};

}  // namespace kv
