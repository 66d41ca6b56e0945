// A core's byte-wise bridge to the generated model's memories, and the memory
// units that watch a range of memory against a snapshot.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/host_api.h"

class model_verilated;

// A watched range of memory with a snapshot. A length of 0 stands for the
// whole unit.
class MemUnit {
 public:
  virtual ~MemUnit() {}
  virtual const std::string& getName() const = 0;
  // 1 when the range differs from the snapshot, 0 when not, -1 when it
  // cannot be read.
  virtual int isChanged(unsigned long offset, unsigned long length) = 0;
  // Takes a new snapshot; the number of bytes taken, or -1.
  virtual int update(unsigned long offset, unsigned long length) = 0;
  virtual int read(unsigned long offset, unsigned long length,
                   std::vector<unsigned char>& out) = 0;
  virtual int write(unsigned long offset, unsigned long length,
                    const std::vector<unsigned char>& in) = 0;
  virtual unsigned long getAddress() const = 0;
  virtual unsigned long getSize() const = 0;
};

class MemFacade {
 public:
  MemFacade(model_verilated* model, bool flag, int core);
  virtual ~MemFacade();
  MemFacade(const MemFacade&) = delete;
  MemFacade& operator=(const MemFacade&) = delete;

  // Move bytes one model call at a time; the result is the number moved,
  // which stops at the first byte the model does not serve. A range whose
  // end wraps past 2^32 moves nothing.
  unsigned read(unsigned address, unsigned length, unsigned char* data, unsigned segment);
  unsigned write(unsigned address, unsigned length, const unsigned char* data,
                 unsigned segment);

  // Registry of units, owned by the facade.
  bool exists(unsigned id) const;
  MemUnit* getMemUnit(unsigned id);
  MemUnit* getMemUnit(const std::string& name);
  void addMemUnit(unsigned id, MemUnit* unit);
  void addMemUnits(const std::map<unsigned, MemUnit*>& units);

 private:
  std::map<unsigned, MemUnit*> registry;
  model_verilated* model;
  bool flag;
  int core;
};

// Shared snapshot logic of both unit kinds.
class SnapshotMemUnit : public MemUnit {
 public:
  int isChanged(unsigned long offset, unsigned long length) override;
  int update(unsigned long offset, unsigned long length) override;
  unsigned long getSize() const override { return size; }

 protected:
  SnapshotMemUnit(unsigned long size, const char* failureMessage);
  // Clips [offset, offset + length) to the unit; false when nothing is left.
  bool clip(unsigned long offset, unsigned long& length) const;

  unsigned long size;
  std::vector<unsigned char> snapshot;

 private:
  int readForCompare(unsigned long offset, unsigned long& length);
  std::vector<unsigned char> scratch;  // reused, so checks allocate nothing
  const char* failureMessage;
};

// A range of one segment of a core's memory, read through the core.
class BasicMemUnit : public SnapshotMemUnit {
 public:
  BasicMemUnit(Core* core, unsigned long address, unsigned long size, Segment segment);
  const std::string& getName() const override { return name; }
  int read(unsigned long offset, unsigned long length, std::vector<unsigned char>& out) override;
  int write(unsigned long offset, unsigned long length,
            const std::vector<unsigned char>& in) override;
  unsigned long getAddress() const override { return address; }

 private:
  std::string name;
  Core* core;
  Segment segment;
  uint64_t address;
};

// A debug variable of the generated model, read from its storage.
class VerilogMemUnit : public SnapshotMemUnit {
 public:
  VerilogMemUnit(const std::string& name, unsigned long address, unsigned char* data,
                 unsigned long bits);
  const std::string& getName() const override { return name; }
  int read(unsigned long offset, unsigned long length, std::vector<unsigned char>& out) override;
  int write(unsigned long offset, unsigned long length,
            const std::vector<unsigned char>& in) override;
  unsigned long getAddress() const override { return address; }
  unsigned long getBits() const { return bits; }

 private:
  std::string name;
  uint64_t address;
  uint64_t bits;
  unsigned char* data;
};
