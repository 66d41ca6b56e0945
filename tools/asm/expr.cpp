#include "tools/asm/expr.h"

#include <cctype>

namespace kivo::asmlib::detail {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int registerNumber(const std::string& name) {
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'r' && name[0] != 'R')) return -1;
  int n = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n <= 31 ? n : -1;
}

char pointerName(const std::string& name) {
  if (name.size() != 1) return 0;
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return (c == 'x' || c == 'y' || c == 'z') ? c : 0;
}

static bool isFunctionName(const std::string& lowered) {
  return lowered == "lo" || lowered == "hi" || lowered == "wa";
}

bool isReservedName(const std::string& name) {
  return registerNumber(name) >= 0 || pointerName(name) != 0 || isFunctionName(lower(name));
}

namespace {

bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Reads one possibly escaped character of a string or character constant.
bool readChar(const std::string& s, size_t* i, char* out, std::string* error) {
  char c = s[*i];
  if (c != '\\') {
    *out = c;
    ++*i;
    return true;
  }
  if (*i + 1 >= s.size()) {
    *error = "unfinished escape sequence";
    return false;
  }
  char e = s[*i + 1];
  *i += 2;
  switch (e) {
    case 'n': *out = '\n'; return true;
    case 't': *out = '\t'; return true;
    case 'r': *out = '\r'; return true;
    case '0': *out = '\0'; return true;
    case '\\': *out = '\\'; return true;
    case '"': *out = '"'; return true;
    case '\'': *out = '\''; return true;
    case 'x': {
      int v = 0, n = 0;
      while (*i < s.size() && n < 2 && digitValue(s[*i]) < 16) {
        v = v * 16 + digitValue(s[*i]);
        ++*i;
        ++n;
      }
      if (n == 0) {
        *error = "\\x needs hexadecimal digits";
        return false;
      }
      *out = static_cast<char>(v);
      return true;
    }
    default:
      *error = std::string("unknown escape sequence '\\") + e + "'";
      return false;
  }
}

}  // namespace

bool tokenize(const std::string& line, std::vector<Token>* out, std::string* error) {
  out->clear();
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    char c = line[i];
    if (c == ';') break;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token t;
    if (isIdentStart(c) || (c == '.' && i + 1 < n && isIdentStart(line[i + 1]))) {
      size_t start = c == '.' ? i + 1 : i;
      size_t j = start;
      while (j < n && isIdentChar(line[j])) ++j;
      t.type = c == '.' ? Token::Directive : Token::Ident;
      t.text = line.substr(start, j - start);
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      int base = 10;
      size_t j = i;
      if (c == '0' && i + 1 < n && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
        base = 16;
        j += 2;
      } else if (c == '0' && i + 1 < n && (line[i + 1] == 'b' || line[i + 1] == 'B')) {
        base = 2;
        j += 2;
      }
      size_t digits = j;
      unsigned long v = 0;
      while (j < n && isIdentChar(line[j])) {
        int dv = digitValue(line[j]);
        if (dv >= base) {
          *error = "malformed number '" + line.substr(i, j + 1 - i) + "'";
          return false;
        }
        v = v * static_cast<unsigned long>(base) + static_cast<unsigned long>(dv);
        if (v > 0xFFFFFFFFul) {
          *error = "number too large";
          return false;
        }
        ++j;
      }
      if (j == digits) {
        *error = "malformed number '" + line.substr(i, j - i) + "'";
        return false;
      }
      t.type = Token::Number;
      t.value = static_cast<long>(v);
      t.text = line.substr(i, j - i);
      i = j;
    } else if (c == '"') {
      size_t j = i + 1;
      std::string s;
      while (true) {
        if (j >= n) {
          *error = "unterminated string";
          return false;
        }
        if (line[j] == '"') break;
        char ch;
        if (!readChar(line, &j, &ch, error)) return false;
        s += ch;
      }
      t.type = Token::String;
      t.text = s;
      i = j + 1;
    } else if (c == '\'') {
      size_t j = i + 1;
      char ch;
      if (j >= n || line[j] == '\'') {
        *error = "empty character constant";
        return false;
      }
      if (!readChar(line, &j, &ch, error)) return false;
      if (j >= n || line[j] != '\'') {
        *error = "unterminated character constant";
        return false;
      }
      t.type = Token::Number;
      t.value = static_cast<unsigned char>(ch);
      t.text = line.substr(i, j + 1 - i);
      i = j + 1;
    } else if ((c == '<' || c == '>') && i + 1 < n && line[i + 1] == c) {
      t.type = Token::Punct;
      t.text = line.substr(i, 2);
      i += 2;
    } else if (std::string(",[]()+-*&|~:").find(c) != std::string::npos) {
      t.type = Token::Punct;
      t.text = std::string(1, c);
      ++i;
    } else {
      *error = std::string("unexpected character '") + c + "'";
      return false;
    }
    out->push_back(std::move(t));
  }
  out->push_back(Token{});
  return true;
}

bool isPunct(const Token& t, const char* p) { return t.type == Token::Punct && t.text == p; }

std::string describe(const Token& t) {
  switch (t.type) {
    case Token::End: return "end of line";
    case Token::String: return "a string";
    case Token::Directive: return "'." + t.text + "'";
    default: return "'" + t.text + "'";
  }
}

namespace {

class Parser {
 public:
  Parser(const std::vector<Token>& toks, size_t* pos, std::string* error)
      : toks_(toks), pos_(*pos), error_(error) {}

  ExprPtr binaryLevel(int level) {
    static const char* const kOps[][2] = {{"|", nullptr}, {"&", nullptr}, {"<<", ">>"},
                                          {"+", "-"},     {"*", nullptr}};
    if (level == 5) return unary();
    ExprPtr left = binaryLevel(level + 1);
    while (left) {
      const Token& t = toks_[pos_];
      const char* op = nullptr;
      for (const char* candidate : kOps[level])
        if (candidate != nullptr && isPunct(t, candidate)) op = candidate;
      if (op == nullptr) break;
      ++pos_;
      ExprPtr right = binaryLevel(level + 1);
      if (!right) return nullptr;
      ExprPtr e = node();
      if (!e) return nullptr;
      e->kind = Expr::Binary;
      e->name = op;
      e->a = std::move(left);
      e->b = std::move(right);
      left = std::move(e);
    }
    return left;
  }

 private:
  ExprPtr unary() {
    const Token& t = toks_[pos_];
    if (isPunct(t, "-") || isPunct(t, "~") || isPunct(t, "+")) {
      ++pos_;
      if (++depth_ > 64) return fail("expression nested too deeply");
      ExprPtr inner = unary();
      --depth_;
      if (!inner) return nullptr;
      ExprPtr e = node();
      if (!e) return nullptr;
      e->kind = t.text == "-" ? Expr::Neg : t.text == "~" ? Expr::Not : Expr::Plus;
      e->a = std::move(inner);
      return e;
    }
    return primary();
  }

  ExprPtr primary() {
    const Token& t = toks_[pos_];
    if (t.type == Token::Number) {
      ++pos_;
      ExprPtr e = node();
      if (!e) return nullptr;
      e->kind = Expr::Num;
      e->value = t.value;
      return e;
    }
    if (isPunct(t, "(")) return parenthesized();
    if (t.type == Token::Ident) {
      std::string low = lower(t.text);
      if (isFunctionName(low)) {
        ++pos_;
        if (!isPunct(toks_[pos_], "(")) return fail("'" + low + "' needs an argument in parentheses");
        ExprPtr inner = parenthesized();
        if (!inner) return nullptr;
        ExprPtr e = node();
        if (!e) return nullptr;
        e->kind = Expr::Func;
        e->name = low;
        e->a = std::move(inner);
        return e;
      }
      if (registerNumber(t.text) >= 0) return fail("register " + t.text + " cannot be used in an expression");
      if (pointerName(t.text) != 0) return fail("pointer " + t.text + " can only be used inside [ ]");
      ++pos_;
      ExprPtr e = node();
      if (!e) return nullptr;
      e->kind = Expr::Sym;
      e->name = t.text;
      return e;
    }
    return fail("expected a value but found " + describe(t));
  }

  // "( expression )", from the '(' at the current token.
  ExprPtr parenthesized() {
    ++pos_;
    if (++depth_ > 64) return fail("expression nested too deeply");
    ExprPtr inner = binaryLevel(0);
    --depth_;
    if (!inner) return nullptr;
    if (!isPunct(toks_[pos_], ")")) return fail("expected ')' but found " + describe(toks_[pos_]));
    ++pos_;
    return inner;
  }

  // Every node passes through here; a bound on their number bounds the
  // recursion of evaluation and destruction.
  ExprPtr node() {
    if (++nodes_ > 256) return fail("expression too long");
    return std::make_unique<Expr>();
  }

  ExprPtr fail(const std::string& message) {
    if (error_->empty()) *error_ = message;
    return nullptr;
  }

  const std::vector<Token>& toks_;
  size_t& pos_;
  std::string* error_;
  int depth_ = 0;
  int nodes_ = 0;
};

unsigned long u(long v) { return static_cast<unsigned long>(v); }

}  // namespace

ExprPtr parseExpr(const std::vector<Token>& toks, size_t* pos, std::string* error) {
  error->clear();
  Parser p(toks, pos, error);
  return p.binaryLevel(0);
}

bool evalExpr(const Expr& e, const SymbolLookup& lookup, long* value, std::string* error) {
  long a = 0, b = 0;
  switch (e.kind) {
    case Expr::Num: *value = e.value; return true;
    case Expr::Sym: return lookup(e.name, value, error);
    case Expr::Neg:
      if (!evalExpr(*e.a, lookup, &a, error)) return false;
      *value = static_cast<long>(0ul - u(a));
      return true;
    case Expr::Not:
      if (!evalExpr(*e.a, lookup, &a, error)) return false;
      *value = ~a;
      return true;
    case Expr::Plus: return evalExpr(*e.a, lookup, value, error);
    case Expr::Func:
      if (!evalExpr(*e.a, lookup, &a, error)) return false;
      if (e.name == "lo") {
        *value = a & 0xFF;
      } else if (e.name == "hi") {
        *value = (a >> 8) & 0xFF;
      } else {
        if (a % 2 != 0) {
          *error = "wa() of the odd byte address " + std::to_string(a);
          return false;
        }
        *value = a / 2;
      }
      return true;
    case Expr::Binary:
      if (!evalExpr(*e.a, lookup, &a, error) || !evalExpr(*e.b, lookup, &b, error)) return false;
      if (e.name == "+") *value = static_cast<long>(u(a) + u(b));
      else if (e.name == "-") *value = static_cast<long>(u(a) - u(b));
      else if (e.name == "*") *value = static_cast<long>(u(a) * u(b));
      else if (e.name == "&") *value = a & b;
      else if (e.name == "|") *value = a | b;
      else {
        if (b < 0 || b > 63) {
          *error = "shift count " + std::to_string(b) + " is outside 0..63";
          return false;
        }
        *value = e.name == "<<" ? static_cast<long>(u(a) << b) : a >> b;
      }
      return true;
  }
  return false;
}

}  // namespace kivo::asmlib::detail
