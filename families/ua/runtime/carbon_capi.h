// The C interface of the compiled-model runtime that the UA plug-in drives its
// device through: model scheduling, the design database, examine and deposit
// of nets and memories, and net value-change callbacks.
//
// Every call refuses a null handle: status calls answer 1, lookups answer
// null, size queries answer 0 (or -1 where a bound is asked for). A handle is
// never dereferenced before it has been checked.
#pragma once

#include <cstdint>

extern "C" {

struct carbon_model_descr;
struct CarbonDatabase;
struct CarbonDatabaseNode;
struct CarbonDatabaseNodeIter;
struct CarbonNet;
struct CarbonMemory;
struct CarbonNetValueCBData;

typedef int CarbonStatus;  // 0 success, 1 error, 2 $stop, 3 $finish
enum : CarbonStatus { eCarbon_OK = 0, eCarbon_ERROR = 1, eCarbon_STOP = 2, eCarbon_FINISH = 3 };

// Database kinds of a model's create function.
enum CarbonDBType : int { eCarbonFullDB = 0, eCarbonIODB = 1 };

typedef void (*CarbonNetValueCB)(carbon_model_descr* model, CarbonNet* net, void* user,
                                 uint32_t* value, uint32_t* drive);

// The UA chip's create function (kind, flags): a model or null.
carbon_model_descr* carbon_kivoM_create(int kind, int flags);

CarbonDatabase* carbonGetDB(carbon_model_descr* model);
CarbonStatus carbonSchedule(carbon_model_descr* model, uint64_t time);
void carbonDestroy(carbon_model_descr** model);

const CarbonDatabaseNode* carbonDBFindNode(CarbonDatabase* db, const char* path);
CarbonNet* carbonDBGetCarbonNet(CarbonDatabase* db, const CarbonDatabaseNode* node);
CarbonMemory* carbonFindMemory(carbon_model_descr* model, const char* path);
CarbonDatabaseNodeIter* carbonDBLoopMatching(CarbonDatabase* db, const char* pattern);
const CarbonDatabaseNode* carbonDBNodeIterNext(CarbonDatabaseNodeIter* iter);
void carbonDBFreeNodeIter(CarbonDatabaseNodeIter* iter);
const char* carbonDBNodeGetFullName(CarbonDatabase* db, const CarbonDatabaseNode* node);
const CarbonDatabaseNode* carbonNetGetDBNode(carbon_model_descr* model, CarbonNet* net);
int carbonDBGetWidth(CarbonDatabase* db, const CarbonDatabaseNode* node);
int carbonDBGetLSB(CarbonDatabase* db, const CarbonDatabaseNode* node);
int carbonDBIs2DArray(CarbonDatabase* db, const CarbonDatabaseNode* node);

// Nets: 32-bit words, lowest first; a bit range is named in the net's own bit
// numbering (from its LSB). Drive words are not modelled: examine clears
// them, deposit ignores them.
CarbonStatus carbonExamineWord(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                               int index, uint32_t* drive);
CarbonStatus carbonDepositWord(carbon_model_descr* model, CarbonNet* net, uint32_t value,
                               int index, uint32_t drive);
CarbonStatus carbonExamine(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                           uint32_t* drive);
CarbonStatus carbonDeposit(carbon_model_descr* model, CarbonNet* net, const uint32_t* value,
                           const uint32_t* drive);
CarbonStatus carbonExamineRange(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                                int msb, int lsb, uint32_t* drive);
CarbonStatus carbonDepositRange(carbon_model_descr* model, CarbonNet* net, const uint32_t* value,
                                int msb, int lsb, const uint32_t* drive);

CarbonNetValueCBData* carbonAddNetValueChangeCB(carbon_model_descr* model, CarbonNetValueCB fn,
                                                void* user, CarbonNet* net);
CarbonStatus carbonEnableNetCB(carbon_model_descr* model, CarbonNetValueCBData* handle);
CarbonStatus carbonDisableNetCB(carbon_model_descr* model, CarbonNetValueCBData* handle);

// Memories: a row is addressed by its declared address (between the left and
// right bounds); a row's words are 32-bit, lowest first.
uint32_t carbonExamineMemoryWord(CarbonMemory* memory, int64_t row, int index);
CarbonStatus carbonDepositMemoryWord(CarbonMemory* memory, int64_t row, uint32_t value, int index);
CarbonStatus carbonExamineMemory(CarbonMemory* memory, int64_t row, uint32_t* words);
CarbonStatus carbonDepositMemory(CarbonMemory* memory, int64_t row, const uint32_t* words);
CarbonStatus carbonExamineMemoryRange(CarbonMemory* memory, int64_t row, uint32_t* value, int msb,
                                      int lsb);
CarbonStatus carbonDepositMemoryRange(CarbonMemory* memory, int64_t row, const uint32_t* value,
                                      int msb, int lsb);
int carbonMemoryRowWidth(const CarbonMemory* memory);
int64_t carbonGetLeftAddr(const CarbonMemory* memory);
int64_t carbonGetRightAddr(const CarbonMemory* memory);
int carbonGetMemoryRowLSB(const CarbonMemory* memory);
int carbonGetMemoryRowMSB(const CarbonMemory* memory);
void carbonFreeMemoryHandle(carbon_model_descr* model, CarbonMemory** memory);

}  // extern "C"
