/*
** blockLog.h: a sequence of plain values that only grows at its end and is
** read by position, kept in blocks of 256 bytes.
**
** The logs a run keeps while it checks one function (the locations of the
** tokens read, the variables whose references changed) grow with the
** length of the function.  In a vector every doubling takes fresh storage
** and copies what the log holds; here a block, once made, stays where it
** is until the log is emptied, and each block is a small request of the
** checked allocator.
*/
#ifndef GARVEK_BLOCKLOG_H
#define GARVEK_BLOCKLOG_H

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

template <typename T>
class blockLog {
  static_assert(std::is_trivially_copyable<T>::value, "a block log holds plain values");
  static constexpr size_t PER_BLOCK = 256 / sizeof(T);

 public:
  blockLog() = default;
  blockLog(const blockLog &) = delete;
  blockLog &operator=(const blockLog &) = delete;
  ~blockLog() { clear(); }

  size_t size() const { return count; }
  bool empty() const { return count == 0; }

  T &operator[](size_t i) { return blocks[i / PER_BLOCK][i % PER_BLOCK]; }
  const T &operator[](size_t i) const { return blocks[i / PER_BLOCK][i % PER_BLOCK]; }

  void push_back(T v) {
    if (count == blocks.size() * PER_BLOCK) blocks.push_back(static_cast<T *>(::operator new(PER_BLOCK * sizeof(T))));
    (*this)[count] = v;
    count++;
  }

  /* Empties the log and gives its blocks back. */
  void clear() {
    for (T *b : blocks) ::operator delete(b);
    blocks.clear();
    blocks.shrink_to_fit();
    count = 0;
  }

 private:
  std::vector<T *> blocks;
  size_t count = 0;
};

#endif
