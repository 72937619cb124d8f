/*
 * Turns the system's local time of day into seconds since midnight, keeping the microseconds:
 * 01:00:30.5 gives 3630.5.
 */
#include "platform/backend.h"

#include <sys/time.h>

#include <ctime>

namespace kv {

double Backend::SecondsOfDay() {
  timeval now{};
  gettimeofday(&now, nullptr);
  const std::time_t whole = now.tv_sec;
  std::tm local{};
  localtime_r(&whole, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_usec) / 1e6;
}

}  // namespace kv
