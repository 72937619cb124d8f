/*
 * Reduces the folder lock's outcome to a bool, false only for HeldByOther.
 */
#include "platform/single_instance.h"

namespace kv {

bool SingleInstanceLock::Acquire(const std::filesystem::path& data_folder) {
  return lock_.Acquire(data_folder) != FolderLock::Outcome::HeldByOther;
}

}  // namespace kv
