#include "util/mersenne_twister.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kv {
namespace {

constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t kTwist = 0x9908B0DFu;

// The new word from the word itself, the one after it and the one kShift
// places on; written for one word or a block of them alike.
template <typename Word>
Word Twisted(Word word, Word after, Word far) {
  const Word y = (word & kUpperBit) | (after & kLowerBits);
  return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kTwist);
}

#if defined(__GNUC__)
constexpr int kBlock = 4;
using WordBlock = std::uint32_t __attribute__((vector_size(kBlock * sizeof(std::uint32_t))));

WordBlock LoadBlock(const std::uint32_t* words) {
  WordBlock block;
  std::memcpy(&block, words, sizeof block);
  return block;
}
#endif

// Words [first, last) twisted in order, word i taking the old word i + 1
// and the word at i + far_offset. The far word lies more than a block
// away, so a block reads it as the word-by-word order would have left it.
void TwistRange(std::uint32_t* words, int first, int last, int far_offset) {
  int i = first;
#if defined(__GNUC__)
  for (; i + kBlock <= last; i += kBlock) {
    const WordBlock twisted =
        Twisted(LoadBlock(words + i), LoadBlock(words + i + 1), LoadBlock(words + i + far_offset));
    std::memcpy(words + i, &twisted, sizeof twisted);
  }
#endif
  for (; i < last; ++i) words[i] = Twisted(words[i], words[i + 1], words[i + far_offset]);
}

}  // namespace

void MersenneTwister::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kWords; ++i) {
    const std::uint32_t previous = state_[i - 1];
    state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
  }
  next_ = kWords;
}

void MersenneTwister::Generate(std::span<std::uint32_t> values) {
  std::size_t done = 0;
  while (done < values.size()) {
    if (next_ >= kWords) Refill();
    const int n =
        static_cast<int>(std::min(values.size() - done, static_cast<std::size_t>(kWords - next_)));
    const std::uint32_t* words = state_.data() + next_;
    std::uint32_t* to = values.data() + done;
    int i = 0;
#if defined(__GNUC__)
    for (; i + kBlock <= n; i += kBlock) {
      const WordBlock tempered = Tempered(LoadBlock(words + i));
      std::memcpy(to + i, &tempered, sizeof tempered);
    }
#endif
    for (; i < n; ++i) to[i] = Tempered(words[i]);
    next_ += n;
    done += static_cast<std::size_t>(n);
  }
}

void MersenneTwister::Refill() {
  std::uint32_t* words = state_.data();
  TwistRange(words, 0, kWords - kShift, kShift);
  TwistRange(words, kWords - kShift, kWords - 1, kShift - kWords);
  words[kWords - 1] = Twisted(words[kWords - 1], words[0], words[kShift - 1]);
  next_ = 0;
}

}  // namespace kv
