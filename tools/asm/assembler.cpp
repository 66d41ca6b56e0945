// Two-pass assembler.
//
// Pass 1 tokenizes every line, defines labels, chooses the instruction form
// from the mnemonic and the written shape of the operands (register, memory
// operand, value), and so knows each statement's size and address. Pass 2
// evaluates the operand expressions, checks their ranges and encodes the
// words through the shared instruction table.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "families/common/qix_isa.h"
#include "tools/asm/asm.h"
#include "tools/asm/expr.h"
#include "tools/asm/util.h"

namespace kivo::asmlib {

using namespace detail;
using qix::OperandKind;

std::string Diagnostic::str() const { return file + ":" + std::to_string(line) + ": error: " + message; }

uint16_t Program::wordAt(uint32_t byteAddress) const {
  if (byteAddress < origin) return 0xFFFF;
  size_t index = (byteAddress - origin) / 2;
  return index < words.size() ? words[index] : 0xFFFF;
}

namespace detail {

std::string operandSynopsis(const qix::Operand& o) {
  switch (o.kind) {
    case OperandKind::Reg:
    case OperandKind::RegHigh:
    case OperandKind::RegMul:
    case OperandKind::RegEven:
    case OperandKind::RegPair: return std::string("R") + o.letter;
    case OperandKind::Imm8:
    case OperandKind::Imm6: return "K";
    case OperandKind::Io6:
    case OperandKind::Io5: return "A";
    case OperandKind::Bit: return std::string(1, o.letter);
    case OperandKind::Rel7:
    case OperandKind::Rel12:
    case OperandKind::ProgAddr: return "target";
    case OperandKind::DataAddr: return "[addr]";
    case OperandKind::MemX: return "[x]";
    case OperandKind::MemXInc: return "[x+]";
    case OperandKind::MemXDec: return "[-x]";
    case OperandKind::MemYInc: return "[y+]";
    case OperandKind::MemYDec: return "[-y]";
    case OperandKind::MemZ: return "[z]";
    case OperandKind::MemZInc: return "[z+]";
    case OperandKind::MemZDec: return "[-z]";
    case OperandKind::MemYDisp: return "[y+q]";
    case OperandKind::MemZDisp: return "[z+q]";
    case OperandKind::ShortData: return "[k]";
    case OperandKind::None: break;
  }
  return "?";
}

std::string formSynopsis(const qix::Row& row) {
  std::string s = row.mnemonic;
  for (int i = 0; i < row.operandCount; ++i) s += (i == 0 ? " " : ", ") + operandSynopsis(row.operands[i]);
  return s;
}

}  // namespace detail

namespace {

constexpr uint32_t kProgramBytes = 0x10000;  // 15-bit word program counter
constexpr uint32_t kProgramWords = kProgramBytes / 2;

struct ParsedOperand {
  enum Shape { Register, Memory, Value };
  enum MemMode { Plain, PostInc, PreDec, Disp, Absolute };
  Shape shape = Value;
  int reg = -1;         // Register
  char pointer = 0;     // Memory: 'x', 'y', 'z', or 0 for an absolute address
  MemMode mode = Plain; // Memory
  ExprPtr expr;         // Value, Memory with Disp or Absolute
};

struct DataItem {
  ExprPtr expr;
  std::string text;
  bool isString = false;
};

struct Statement {
  enum Kind { Empty, Instruction, Org, Words, Bytes, Text, Equ };
  Kind kind = Empty;
  int line = 0;
  int row = -1;
  std::vector<ParsedOperand> operands;
  std::vector<DataItem> items;
  ExprPtr equExpr;
  uint32_t address = 0;  // byte address
  uint32_t words = 0;
  bool padded = false;   // .db/.ascii with an odd byte count: its last word's high byte is padding
  qix::Core core = qix::Core::Full;  // the instruction set the statement was read in
  bool failed = false;   // pass 1 reported an error; pass 2 skips it
};

struct Symbol {
  long value = 0;
  bool resolved = false;
  const Expr* expr = nullptr;  // .equ definition, evaluated on first use
  bool evaluating = false;
  int line = 0;
};

// Whether any form of the full instruction set has this mnemonic.
bool knownMnemonic(const std::string& mn) {
  for (int i = 0; i < qix::rowCount(); ++i)
    if (mn == qix::row(i).mnemonic) return true;
  return false;
}

bool shapeMatches(OperandKind kind, const ParsedOperand& op) {
  using P = ParsedOperand;
  auto mem = [&](char ptr, P::MemMode mode) {
    return op.shape == P::Memory && op.pointer == ptr && op.mode == mode;
  };
  switch (kind) {
    case OperandKind::Reg:
    case OperandKind::RegHigh:
    case OperandKind::RegMul:
    case OperandKind::RegEven:
    case OperandKind::RegPair: return op.shape == P::Register;
    case OperandKind::Imm8:
    case OperandKind::Imm6:
    case OperandKind::Io6:
    case OperandKind::Io5:
    case OperandKind::Bit:
    case OperandKind::Rel7:
    case OperandKind::Rel12:
    case OperandKind::ProgAddr: return op.shape == P::Value;
    case OperandKind::DataAddr:
    case OperandKind::ShortData: return mem(0, P::Absolute);
    case OperandKind::MemX: return mem('x', P::Plain);
    case OperandKind::MemXInc: return mem('x', P::PostInc);
    case OperandKind::MemXDec: return mem('x', P::PreDec);
    case OperandKind::MemYInc: return mem('y', P::PostInc);
    case OperandKind::MemYDec: return mem('y', P::PreDec);
    case OperandKind::MemZ: return mem('z', P::Plain);
    case OperandKind::MemZInc: return mem('z', P::PostInc);
    case OperandKind::MemZDec: return mem('z', P::PreDec);
    case OperandKind::MemYDisp: return mem('y', P::Plain) || mem('y', P::Disp);
    case OperandKind::MemZDisp: return mem('z', P::Plain) || mem('z', P::Disp);
    case OperandKind::None: break;
  }
  return false;
}

class Assembler {
 public:
  explicit Assembler(std::string name) { program_.sourceName = std::move(name); }

  // Symbols given from outside the source (the command line's -D), known
  // from the first line on; a source line may not define them again.
  void predefine(const Defines& defines) {
    for (const auto& d : defines) {
      Symbol sym;
      sym.value = d.second;
      sym.resolved = true;
      defineSymbol(0, d.first, sym);
    }
  }

  Program run(const std::string& text) {
    splitLines(text);
    statements_.resize(lines_.size());
    owner_.assign(kProgramWords, 0);
    memory_.assign(kProgramWords, 0xFFFF);
    for (size_t i = 0; i < lines_.size(); ++i) pass1(static_cast<int>(i) + 1, &statements_[i]);
    if (!conditions_.empty()) error(conditions_.back().line, "'.if' without its '.endif'");
    for (Statement& s : statements_) pass2(&s);
    finish();
    return std::move(program_);
  }

 private:
  // ---- diagnostics -------------------------------------------------------
  void error(int line, const std::string& message) {
    program_.errors.push_back(Diagnostic{program_.sourceName, line, message});
  }

  // ---- source lines ------------------------------------------------------
  void splitLines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
      start = end + 1;
    }
  }

  // ---- symbols -----------------------------------------------------------
  bool defineSymbol(int line, const std::string& name, Symbol sym) {
    if (isReservedName(name)) {
      error(line, "'" + name + "' is a reserved name and cannot be a symbol");
      return false;
    }
    if (symbols_.count(name) != 0) {
      const int first = symbols_[name].line;
      error(line, "duplicate symbol '" + name + "' (first defined " +
                      (first == 0 ? std::string("by -D") : "on line " + std::to_string(first)) + ")");
      return false;
    }
    sym.line = line;
    symbols_[name] = sym;
    return true;
  }

  // Evaluates `e`. Before pass 2 (`early`), only symbols defined on earlier
  // lines are known.
  bool evaluate(const Expr& e, bool early, long* value, std::string* err) {
    int depth = 0;
    SymbolLookup lookup = [&](const std::string& name, long* v, std::string* msg) -> bool {
      auto it = symbols_.find(name);
      if (it == symbols_.end()) {
        *msg = early ? "'" + name + "' is not defined before this line" : "undefined symbol '" + name + "'";
        return false;
      }
      Symbol& s = it->second;
      if (s.resolved) {
        *v = s.value;
        return true;
      }
      if (s.expr == nullptr) {
        *msg = "symbol '" + name + "' has no valid value";
        return false;
      }
      if (s.evaluating) {
        *msg = "symbol '" + name + "' is defined in terms of itself";
        return false;
      }
      if (++depth > 64) {
        *msg = "symbol definitions are nested too deeply";
        return false;
      }
      s.evaluating = true;
      bool ok = evalExpr(*s.expr, lookup, v, msg);
      s.evaluating = false;
      --depth;
      if (ok) {
        s.value = *v;
        s.resolved = true;
      }
      return ok;
    };
    return evalExpr(e, lookup, value, err);
  }

  // ---- pass 1 ------------------------------------------------------------
  void pass1(int line, Statement* st) {
    st->line = line;
    st->address = location_;
    std::vector<Token> toks;
    std::string err;
    if (!tokenize(lines_[line - 1], &toks, &err)) {
      error(line, err);
      st->failed = true;
      return;
    }
    if (conditional(line, toks) || !assembling()) return;
    size_t pos = 0;
    if (toks[0].type == Token::Ident && isPunct(toks[1], ":")) {
      Symbol sym;
      sym.value = location_;
      sym.resolved = true;
      defineSymbol(line, toks[0].text, sym);
      pos = 2;
    }
    const Token& head = toks[pos];
    if (head.type == Token::End) return;
    bool ok;
    if (head.type == Token::Directive) {
      ok = directive(line, lower(head.text), toks, pos + 1, st);
    } else if (head.type == Token::Ident) {
      ok = instruction(line, head.text, toks, pos + 1, st);
    } else {
      error(line, "expected a mnemonic, a directive or a label but found " + describe(head));
      ok = false;
    }
    // A statement with an error keeps the size it was found to have (an
    // instruction whose form is known), so later labels stay where they are.
    if (!ok) st->failed = true;
    if (st->kind == Statement::Org) st->address = location_;
    place(st);
  }

  // ---- conditional assembly ---------------------------------------------
  // `.if EXPR` (a value known at that line), `.ifdef NAME` / `.ifndef NAME`
  // (a symbol defined on an earlier line or by -D, or not), `.else`,
  // `.endif`: lines in a branch not taken are skipped whole, labels and
  // definitions included.
  struct Condition {
    int line;
    bool outerOn;  // the lines around the .if are assembled
    bool taken;    // the .if's value was not zero
    bool inElse;
  };
  std::vector<Condition> conditions_;

  bool assembling() const {
    if (conditions_.empty()) return true;
    const Condition& c = conditions_.back();
    return c.outerOn && (c.inElse ? !c.taken : c.taken);
  }

  // Handles a conditional directive line; false for any other line.
  bool conditional(int line, const std::vector<Token>& toks) {
    if (toks[0].type != Token::Directive) return false;
    const std::string name = lower(toks[0].text);
    if (name == "if") {
      Condition c{line, assembling(), false, false};
      size_t pos = 1;
      if (c.outerOn) {
        ExprPtr e = expression(line, toks, &pos);
        long v = 0;
        std::string err;
        if (e && expectEnd(line, toks, pos)) {
          if (evaluate(*e, true, &v, &err)) c.taken = v != 0;
          else error(line, "'.if' needs a value known at this point: " + err);
        }
      }
      conditions_.push_back(c);
      return true;
    }
    if (name == "ifdef" || name == "ifndef") {
      // Taken when the symbol is (or is not) known at this line: given by
      // -D or defined on an earlier line.
      Condition c{line, assembling(), false, false};
      if (toks.size() < 3 || toks[1].type != Token::Ident || toks[2].type != Token::End) {
        error(line, "'." + name + "' takes one symbol name");
      } else if (c.outerOn) {
        const bool known = symbols_.count(toks[1].text) != 0;
        c.taken = name == "ifdef" ? known : !known;
      }
      conditions_.push_back(c);
      return true;
    }
    if (name == "else" || name == "endif") {
      if (conditions_.empty()) {
        error(line, "'." + name + "' without its '.if'");
      } else if (name == "endif") {
        conditions_.pop_back();
      } else if (conditions_.back().inElse) {
        error(line, "second '.else' for the '.if' on line " + std::to_string(conditions_.back().line));
      } else {
        conditions_.back().inElse = true;
      }
      expectEnd(line, toks, 1);
      return true;
    }
    return false;
  }

  // Reserves the statement's words at its address.
  void place(Statement* st) {
    if (st->words == 0) return;
    uint32_t first = st->address / 2;
    if (st->address + 2 * st->words > kProgramBytes) {
      error(st->line, "code runs past the end of the 64 KB program space");
      st->failed = true;
      location_ = kProgramBytes;
      return;
    }
    for (uint32_t w = first; w < first + st->words; ++w) {
      if (owner_[w] != 0) {
        error(st->line, "address " + hex(2 * w, 4) + " already holds words from line " +
                            std::to_string(owner_[w]));
        st->failed = true;
        break;
      }
    }
    if (!st->failed)
      for (uint32_t w = first; w < first + st->words; ++w) owner_[w] = st->line;
    location_ = st->address + 2 * st->words;
  }

  bool expectEnd(int line, const std::vector<Token>& toks, size_t pos) {
    if (toks[pos].type == Token::End) return true;
    error(line, "unexpected " + describe(toks[pos]));
    return false;
  }

  ExprPtr expression(int line, const std::vector<Token>& toks, size_t* pos) {
    std::string err;
    ExprPtr e = parseExpr(toks, pos, &err);
    if (!e) error(line, err);
    return e;
  }

  bool directive(int line, const std::string& name, const std::vector<Token>& toks, size_t pos,
                 Statement* st) {
    if (name == "org") {
      st->kind = Statement::Org;
      ExprPtr e = expression(line, toks, &pos);
      if (!e || !expectEnd(line, toks, pos)) return false;
      long v;
      std::string err;
      if (!evaluate(*e, true, &v, &err)) {
        error(line, "'.org' needs a value known at this point: " + err);
        return false;
      }
      if (v < 0 || v > static_cast<long>(kProgramBytes) || v % 2 != 0) {
        error(line, "'.org' address " + hex(v, 4) + " must be even and within 0x0000..0x10000");
        return false;
      }
      location_ = static_cast<uint32_t>(v);
      return true;
    }
    if (name == "equ") {
      st->kind = Statement::Equ;
      if (toks[pos].type != Token::Ident || !isPunct(toks[pos + 1], ",")) {
        error(line, "'.equ' takes a name and a value: .equ NAME, value");
        return false;
      }
      std::string symbol = toks[pos].text;
      pos += 2;
      st->equExpr = expression(line, toks, &pos);
      if (!st->equExpr || !expectEnd(line, toks, pos)) return false;
      Symbol sym;
      sym.expr = st->equExpr.get();
      return defineSymbol(line, symbol, sym);
    }
    if (name == "dw" || name == "db" || name == "ascii") {
      st->kind = name == "dw" ? Statement::Words : name == "db" ? Statement::Bytes : Statement::Text;
      size_t bytes = 0;
      while (true) {
        DataItem item;
        if (toks[pos].type == Token::String) {
          if (st->kind == Statement::Words) {
            error(line, "'.dw' takes values, not strings (use .db or .ascii)");
            return false;
          }
          item.isString = true;
          item.text = toks[pos].text;
          bytes += item.text.size();
          ++pos;
        } else {
          if (st->kind == Statement::Text) {
            error(line, "'.ascii' takes strings in double quotes");
            return false;
          }
          item.expr = expression(line, toks, &pos);
          if (!item.expr) return false;
          bytes += st->kind == Statement::Words ? 2 : 1;
        }
        st->items.push_back(std::move(item));
        if (toks[pos].type == Token::End) break;
        if (!isPunct(toks[pos], ",")) {
          error(line, "expected ',' or end of line but found " + describe(toks[pos]));
          return false;
        }
        ++pos;
      }
      st->words = static_cast<uint32_t>((bytes + 1) / 2);
      st->padded = bytes % 2 != 0;
      return true;
    }
    if (name == "core") {
      // `.core reduced` (or `.core full`): the instruction set of the lines after it.
      st->kind = Statement::Empty;
      if (toks[pos].type != Token::Ident || (lower(toks[pos].text) != "reduced" && lower(toks[pos].text) != "full") ||
          toks[pos + 1].type != Token::End) {
        error(line, "'.core' takes 'full' or 'reduced'");
        return false;
      }
      core_ = lower(toks[pos].text) == "reduced" ? qix::Core::Reduced : qix::Core::Full;
      return true;
    }
    error(line, "unknown directive '." + name + "'");
    return false;
  }

  bool parseOperand(int line, const std::vector<Token>& toks, size_t* pos, ParsedOperand* op) {
    const Token& t = toks[*pos];
    if (t.type == Token::Ident && registerNumber(t.text) >= 0) {
      op->shape = ParsedOperand::Register;
      op->reg = registerNumber(t.text);
      ++*pos;
      return true;
    }
    if (!isPunct(t, "[")) {
      op->shape = ParsedOperand::Value;
      op->expr = expression(line, toks, pos);
      return op->expr != nullptr;
    }
    op->shape = ParsedOperand::Memory;
    size_t p = *pos + 1;
    if (isPunct(toks[p], "-") && toks[p + 1].type == Token::Ident && pointerName(toks[p + 1].text) &&
        isPunct(toks[p + 2], "]")) {
      op->pointer = pointerName(toks[p + 1].text);
      op->mode = ParsedOperand::PreDec;
      p += 2;
    } else if (toks[p].type == Token::Ident && pointerName(toks[p].text)) {
      op->pointer = pointerName(toks[p].text);
      ++p;
      if (isPunct(toks[p], "+")) {
        ++p;
        if (isPunct(toks[p], "]")) {
          op->mode = ParsedOperand::PostInc;
        } else {
          op->mode = ParsedOperand::Disp;
          op->expr = expression(line, toks, &p);
          if (!op->expr) return false;
        }
      } else {
        op->mode = ParsedOperand::Plain;
      }
    } else {
      op->mode = ParsedOperand::Absolute;
      op->expr = expression(line, toks, &p);
      if (!op->expr) return false;
    }
    if (!isPunct(toks[p], "]")) {
      error(line, "malformed memory operand: expected ']' but found " + describe(toks[p]));
      return false;
    }
    *pos = p + 1;
    return true;
  }

  bool instruction(int line, const std::string& mnemonic, const std::vector<Token>& toks, size_t pos,
                   Statement* st) {
    st->kind = Statement::Instruction;
    st->core = core_;
    const std::string mn = lower(mnemonic);
    std::vector<int> candidates;
    for (int i = 0; i < qix::rowCount(); ++i)
      if (mn == qix::row(i).mnemonic && qix::inCore(qix::row(i).op, core_)) candidates.push_back(i);
    if (core_ == qix::Core::Reduced) {
      for (int k = 0; k < qix::reducedRowCount(); ++k)
        if (mn == qix::reducedRows()[k].mnemonic) candidates.push_back(qix::rowCount() + k);
    }
    if (candidates.empty()) {
      error(line, core_ == qix::Core::Reduced && knownMnemonic(mn)
                      ? "'" + mnemonic + "' is not an instruction of the reduced core"
                      : "unknown mnemonic '" + mnemonic + "'");
      return false;
    }
    while (toks[pos].type != Token::End) {
      ParsedOperand op;
      if (!parseOperand(line, toks, &pos, &op)) return false;
      st->operands.push_back(std::move(op));
      if (toks[pos].type == Token::End) break;
      if (!isPunct(toks[pos], ",")) {
        error(line, "expected ',' or end of line but found " + describe(toks[pos]));
        return false;
      }
      ++pos;
      if (toks[pos].type == Token::End) {
        error(line, "missing operand after ','");
        return false;
      }
    }
    const int count = static_cast<int>(st->operands.size());
    for (int index : candidates) {
      const qix::Row& r = qix::rowIn(index);
      bool match = r.operandCount == count;
      for (int i = 0; match && i < count; ++i) match = shapeMatches(r.operands[i].kind, st->operands[i]);
      if (match) {
        st->row = index;
        break;
      }
    }
    if (st->row < 0) {
      if (candidates.size() == 1) {
        const qix::Row& r = qix::rowIn(candidates[0]);
        if (r.operandCount != count) {
          error(line, "'" + mn + "' takes " + std::to_string(r.operandCount) + " operand" +
                          (r.operandCount == 1 ? "" : "s") + "; expected: " + formSynopsis(r));
        } else {
          int bad = 0;
          while (shapeMatches(r.operands[bad].kind, st->operands[bad])) ++bad;
          error(line, "bad operand " + std::to_string(bad + 1) + " of '" + mn + "'; expected: " +
                          formSynopsis(r));
        }
      } else {
        std::string forms;
        for (int index : candidates) forms += (forms.empty() ? "" : " | ") + formSynopsis(qix::rowIn(index));
        error(line, "no form of '" + mn + "' takes these operands; forms: " + forms);
      }
      return false;
    }
    // Registers are known now: check the row's register subset (the reduced
    // core has r16..r31 only).
    const qix::Row& r = qix::rowIn(st->row);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
      const qix::Operand& o = r.operands[i];
      if (st->operands[i].shape != ParsedOperand::Register) continue;
      long lo, hi;
      qix::operandRange(o.kind, &lo, &hi);
      if (core_ == qix::Core::Reduced && lo < 16) lo = 16;
      int n = st->operands[i].reg;
      bool even = o.kind == OperandKind::RegEven || o.kind == OperandKind::RegPair;
      if (n < lo || n > hi || (even && n % 2 != 0)) {
        std::string allowed = o.kind == OperandKind::RegEven   ? "an even register r0, r2 .. r30"
                              : o.kind == OperandKind::RegPair ? "r24, r26, r28 or r30"
                                                               : "r" + std::to_string(lo) + " .. r" +
                                                                     std::to_string(hi);
        error(line, "operand " + std::to_string(i + 1) + " of '" + mn + "' must be " + allowed + ", not r" +
                        std::to_string(n));
        ok = false;
      }
    }
    st->words = r.words;
    return ok;
  }

  // ---- pass 2 ------------------------------------------------------------
  bool value(const Statement& st, const Expr& e, long* v) {
    std::string err;
    if (evaluate(e, false, v, &err)) return true;
    error(st.line, err);
    return false;
  }

  void pass2(Statement* st) {
    if (st->failed) return;
    switch (st->kind) {
      case Statement::Instruction: encodeInstruction(*st); break;
      case Statement::Words:
      case Statement::Bytes:
      case Statement::Text: encodeData(*st); break;
      case Statement::Equ: {
        long v;
        value(*st, *st->equExpr, &v);
        break;
      }
      default: break;
    }
  }

  void encodeInstruction(const Statement& st) {
    const qix::Row& r = qix::rowIn(st.row);
    long values[qix::kMaxOperands] = {};
    bool ok = true;
    for (int i = 0; i < r.operandCount; ++i) {
      const qix::Operand& o = r.operands[i];
      const ParsedOperand& op = st.operands[i];
      const std::string where = "operand " + std::to_string(i + 1) + " of '" + r.mnemonic + "': ";
      if (op.shape == ParsedOperand::Register) {
        values[i] = op.reg;
        continue;
      }
      if (!op.expr) {  // pointer without displacement
        values[i] = 0;
        continue;
      }
      long v;
      if (!value(st, *op.expr, &v)) {
        ok = false;
        continue;
      }
      long lo, hi;
      qix::operandRange(o.kind, &lo, &hi);
      // The reduced core reads a displacement form without its displacement.
      if (st.core == qix::Core::Reduced && (o.kind == OperandKind::MemYDisp || o.kind == OperandKind::MemZDisp))
        hi = 0;
      switch (o.kind) {
        case OperandKind::Rel7:
        case OperandKind::Rel12: {
          if (v % 2 != 0) {
            error(st.line, where + "target " + hex(v, 4) + " is an odd byte address");
            ok = false;
            continue;
          }
          long offset = v / 2 - (static_cast<long>(st.address / 2) + 1);
          if (offset < lo || offset > hi) {
            error(st.line, where + "target " + hex(v, 4) + " is out of reach (offset " + std::to_string(offset) +
                               " words; '" + r.mnemonic + "' reaches " + std::to_string(lo) + " .. " +
                               std::to_string(hi) + ")");
            ok = false;
            continue;
          }
          values[i] = offset;
          continue;
        }
        case OperandKind::ProgAddr:
          if (v % 2 != 0 || v < 0 || v / 2 > hi) {
            error(st.line, where + "target " + hex(v, 4) +
                               " must be an even byte address within 0x0000 .. 0xfffe");
            ok = false;
            continue;
          }
          values[i] = v / 2;
          continue;
        default:
          if (v < lo || v > hi) {
            bool address = o.kind == OperandKind::DataAddr || o.kind == OperandKind::Io5 ||
                           o.kind == OperandKind::Io6 || o.kind == OperandKind::ShortData;
            error(st.line, where + "value " + (address ? hex(v, 2) : std::to_string(v)) + " is outside " +
                               (address ? hex(lo, 2) + " .. " + hex(hi, 2)
                                        : std::to_string(lo) + " .. " + std::to_string(hi)));
            ok = false;
            continue;
          }
          values[i] = v;
      }
    }
    if (!ok) return;
    uint16_t w[2] = {0, 0};
    if (!qix::encode(r, values, &w[0], &w[1])) {
      error(st.line, "cannot encode '" + std::string(r.mnemonic) + "'");
      return;
    }
    for (uint32_t i = 0; i < st.words; ++i) store(st.address / 2 + i, w[i]);
  }

  void encodeData(const Statement& st) {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> words;
    bool ok = true;
    for (const DataItem& item : st.items) {
      if (item.isString) {
        bytes.insert(bytes.end(), item.text.begin(), item.text.end());
        continue;
      }
      long v;
      if (!value(st, *item.expr, &v)) {
        ok = false;
        continue;
      }
      if (st.kind == Statement::Words) {
        if (v < -32768 || v > 0xFFFF) {
          error(st.line, "'.dw' value " + std::to_string(v) + " is outside -32768 .. 65535");
          ok = false;
        }
        words.push_back(static_cast<uint16_t>(v));
      } else {
        if (v < -128 || v > 0xFF) {
          error(st.line, "'.db' value " + std::to_string(v) + " is outside -128 .. 255");
          ok = false;
        }
        bytes.push_back(static_cast<uint8_t>(v));
      }
    }
    if (!ok) return;
    if (st.kind != Statement::Words) {
      if (bytes.size() % 2 != 0) bytes.push_back(0);  // each byte directive fills whole words
      for (size_t i = 0; i < bytes.size(); i += 2)
        words.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    for (size_t i = 0; i < words.size(); ++i) store(st.address / 2 + static_cast<uint32_t>(i), words[i]);
  }

  void store(uint32_t wordAddress, uint16_t w) { memory_[wordAddress] = w; }

  // ---- result ------------------------------------------------------------
  void finish() {
    std::stable_sort(program_.errors.begin(), program_.errors.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    for (auto& entry : symbols_) {
      if (entry.second.resolved) program_.symbols[entry.first] = entry.second.value;
    }
    if (!program_.ok()) return;
    uint32_t first = kProgramWords, last = 0;
    for (uint32_t w = 0; w < kProgramWords; ++w) {
      if (owner_[w] == 0) continue;
      if (first == kProgramWords) first = w;
      last = w;
    }
    if (first < kProgramWords) {
      program_.origin = 2 * first;
      program_.words.assign(last - first + 1, 0xFFFF);
      for (uint32_t w = first; w <= last; ++w)
        if (owner_[w] != 0) program_.words[w - first] = memory_.at(w);
      // An image whose last byte comes from an odd .db or .ascii ends there:
      // the padding byte behind it is no part of the binary or HEX output.
      const Statement& end = statements_.at(static_cast<size_t>(owner_[last] - 1));
      program_.oddEnd = end.padded && end.address / 2 + end.words - 1 == last;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
      const Statement& st = statements_[i];
      ListingLine l;
      l.line = static_cast<int>(i) + 1;
      l.address = st.address;
      l.text = lines_[i];
      for (uint32_t w = 0; w < st.words; ++w) l.words.push_back(memory_.at(st.address / 2 + w));
      program_.listing.push_back(std::move(l));
    }
  }

  Program program_;
  std::vector<std::string> lines_;
  std::vector<Statement> statements_;
  std::map<std::string, Symbol> symbols_;
  std::vector<int> owner_;                // source line that placed each word, 0 = free
  std::vector<uint16_t> memory_;          // words by word address
  uint32_t location_ = 0;                 // byte address of the next word
  qix::Core core_ = qix::Core::Full;      // instruction set of the lines that follow (.core)
};

}  // namespace

Program assembleString(const std::string& text, const std::string& name, const Defines& defines) {
  Assembler a(name);
  a.predefine(defines);
  return a.run(text);
}

Program assembleFile(const std::string& path, const Defines& defines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Program p;
    p.sourceName = path;
    p.errors.push_back(Diagnostic{path, 0, "cannot read the file"});
    return p;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return assembleString(text.str(), path, defines);
}

}  // namespace kivo::asmlib
