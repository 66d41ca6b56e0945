// Tokens and expressions of the assembler's source language (internal).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kivo::asmlib::detail {

struct Token {
  enum Type { End, Ident, Number, String, Directive, Punct };
  Type type = End;
  std::string text;  // identifier, directive name (without '.'), string contents, punctuation
  long value = 0;    // numbers and character constants
};

// Splits one source line (comment already allowed: ';' to end of line).
// Returns false and sets `error` on a malformed token.
bool tokenize(const std::string& line, std::vector<Token>* out, std::string* error);

// Names that cannot be symbols: registers r0..r31, the pointers x, y, z and
// the expression functions (any case).
bool isReservedName(const std::string& name);
// Register number of "r0".."r31" (any case), or -1.
int registerNumber(const std::string& name);
// 'x', 'y', 'z' (any case) -> that letter in lower case, else 0.
char pointerName(const std::string& name);

std::string lower(std::string s);

// Whether `t` is the punctuation `p`.
bool isPunct(const Token& t, const char* p);
// A token as messages name it: "end of line", "a string", "'.org'", "'r1'".
std::string describe(const Token& t);

struct Expr {
  enum Kind { Num, Sym, Neg, Not, Plus, Binary, Func };
  Kind kind = Num;
  long value = 0;
  std::string name;  // symbol, function name or binary operator
  std::unique_ptr<Expr> a, b;
};
using ExprPtr = std::unique_ptr<Expr>;

// Recursive-descent parser over a token vector; `pos` advances past the
// expression. Precedence from loosest: |  &  << >>  + -  *  unary - ~ +.
ExprPtr parseExpr(const std::vector<Token>& toks, size_t* pos, std::string* error);

// Looks a symbol up: returns true with its value, or false with a message.
using SymbolLookup = std::function<bool(const std::string& name, long* value, std::string* error)>;

// Evaluates with wrap-around 64-bit arithmetic; shift counts must be 0..63,
// wa() needs an even address.
bool evalExpr(const Expr& e, const SymbolLookup& lookup, long* value, std::string* error);

}  // namespace kivo::asmlib::detail
