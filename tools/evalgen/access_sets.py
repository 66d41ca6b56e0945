#!/usr/bin/env python3
"""Derives each evaluation step's state access set from a family's sources.

The evaluation engine (families/common/eval_activity.h) runs a combinational
step only when a state unit it reads has changed since it last ran. What a
step reads and writes is found here from the compiler's view of the sources,
never listed by hand:

  * every source file of the family's model is parsed by clang
    (`-Xclang -ast-dump=json`, which also shows each template instantiation
    with its body), in three filtered dumps: the model class, the family's
    namespace and the shared `kivo` namespace;
  * the schedule's step table (`<Schedule>::kSteps`) gives the function of
    each step;
  * each step's body is followed through every function it calls or names
    (helpers, field views, lambdas, tables of function pointers), with
    constant arguments carried into the callee, so that an element of an
    array indexed by a constant (`clock_net[slot::kX]`, a template argument,
    a constant parameter) is an access of that element alone; an index that
    is not a constant is an access of the whole array;
  * a state field reached through a member of the model class is an access;
    it counts as a write when it is assigned, incremented, bound to a
    non-const reference or pointer, or returned as a non-const reference,
    and as a read otherwise.

A step that touches the engine's own trigger copies, or a function that
cannot be followed (recursion, a call through a pointer held in state), is
marked "always": it runs on every pass.

The result is a C++ header (checked in); `--check` regenerates it and
compares, for the test that keeps it current.

Usage: access_sets.py --family ka [--build build] [--out FILE] [--check] [-j N]
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# Per family: the model class, the schedule object, the family namespace,
# where the generated header goes, the host's clock-tick body whose writes
# are compared on every evaluation, and the state fields the engine itself
# maintains (a step that reads them runs every pass).
FAMILIES = {
    "ka": {
        "model": "Vsim_top",
        "schedule": "Schedule",
        "namespace": "ka",
        "sources": ["families/ka/*.cpp", "families/ka/units/*.cpp", "families/common/*.cpp"],
        # The evaluation itself (not a step; its compile-time tables are slow
        # for clang) and the device configuration.
        "exclude": ["families/ka/device.cpp", "families/ka/schedule.cpp"],
        "schedule_header": "families/ka/schedule.h",
        "out": "families/ka/access_sets.h",
        # Where the functions the steps call live (filters of the dumps).
        "namespaces": ["ka::", "kivo::", "qix::", "(anonymous namespace)"],
        "tick": "__Vdpiexp_sim_top__DOT__dpiTick_TOP",
        "engine_fields": ["clock_trigger_copy", "clock_net_delayed", "change_copy"],
        "bounds": ("state_begin_", "state_end_"),
        # Arrays this long are memories: never compared, their accessors
        # are marked whenever one of them runs.
        "memory_elements": 512,
    },
}

# Functions of the model runtime that steps may call (fatal-error reporting,
# simulated time); they touch no state of the model.
EXTERNAL = ("VL_FATAL_MT", "sc_time_stamp", "vl_fatal", "VL_PRINTF", "memcpy", "memset", "memcmp",
            "__builtin_memcpy", "__builtin_memset", "__builtin_memcmp", "__builtin_ctz", "__builtin_clz",
            "__builtin_popcount", "__builtin_expect")

CAST_KINDS = ("ImplicitCastExpr", "CStyleCastExpr", "CXXStaticCastExpr", "CXXFunctionalCastExpr",
              "ParenExpr", "MaterializeTemporaryExpr", "SubstNonTypeTemplateParmExpr", "ExprWithCleanups",
              "CXXBindTemporaryExpr", "ConstantExpr", "CXXReinterpretCastExpr", "CXXConstCastExpr")


def dump(args):
    """Runs one filtered dump; returns the list of top-level JSON objects."""
    src, flt, flags = args
    stdin = None
    if src.endswith(".h"):
        # A header on its own: the step table.
        stdin = ('#include "%s"\n' % src).encode()
    # Address randomisation off: node ids are then the same in the three
    # filtered dumps of one file, so references cross between them.
    cmd = ["setarch", "x86_64", "-R", "clang++", "-std=c++17", "-fsyntax-only", "-w", "-fconstexpr-steps=100000000"] + flags + [
        "-Xclang", "-ast-dump=json", "-Xclang", "-ast-dump-filter", "-Xclang", flt]
    cmd += ["-x", "c++", "-"] if stdin else [src]
    out = subprocess.run(cmd, cwd=ROOT, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if out.returncode != 0:
        sys.stderr.write(out.stderr.decode(errors="replace"))
        raise SystemExit("clang failed on %s" % src)
    text = out.stdout.decode()
    dec = json.JSONDecoder()
    objs, i, n = [], 0, len(text)
    while True:
        while i < n and text[i].isspace():
            i += 1
        if i >= n:
            break
        o, i = dec.raw_decode(text, i)
        prune(o)
        objs.append(o)
    return src, objs


def prune(n):
    """Drops what the analysis does not use (source ranges), to keep the
    dumps of a whole family in memory."""
    stack = [n]
    while stack:
        x = stack.pop()
        x.pop("range", None)
        loc = x.get("loc")
        if loc is not None:
            x["loc"] = {"file": loc.get("file") or loc.get("expansionLoc", {}).get("file", "")}
        stack.extend(c for c in x.get("inner", []) if isinstance(c, dict))


class TU:
    """The decls of one source file, by node id."""

    def __init__(self, name):
        self.name = name
        self.nodes = {}


class Analyzer:
    def __init__(self, fam):
        self.fam = fam
        self.model = fam["model"]
        self.tus = []
        self.fields = {}        # field name -> (order, type string)
        self.field_ids = {}     # (tu index, id) -> (field name, alias index)
        self.aliases = {}       # members of an anonymous union -> (field name, index)
        self.defs = {}          # mangled name -> (tu, function node)
        self.memo = {}
        self.active = set()
        self.always_reasons = {}
        self.steps = None
        self.unresolved = set()
        self.trail = []
        self.whole = {}  # field -> the call trail of one access of the whole field (for --explain)

    # ---- indexing --------------------------------------------------------
    def add(self, src, objs):
        tu = TU(src)
        ti = len(self.tus)
        self.tus.append(tu)
        stack = list(objs)
        while stack:
            n = stack.pop()
            if not isinstance(n, dict):
                continue
            nid = n.get("id")
            if nid is not None and "kind" in n:
                prev = tu.nodes.get(nid)
                # Keep the node with a body when a decl is dumped twice.
                if prev is None or ("inner" in n and "inner" not in prev):
                    tu.nodes[nid] = n
            k = n.get("kind")
            if k == "CXXRecordDecl" and n.get("name") == self.model and n.get("completeDefinition"):
                order = 0
                for c in n.get("inner", []):
                    if c.get("kind") == "FieldDecl" and c.get("name"):
                        self.fields.setdefault(c["name"], (order, c["type"]["qualType"]))
                        self.field_ids[(ti, c["id"])] = (c["name"], None)
                        order += 1
                    elif c.get("kind") == "CXXRecordDecl" and not c.get("name") and c.get("tagUsed") == "union":
                        # An anonymous union: its first member is the field; the
                        # others name parts of it (bytes of a byte array, in
                        # order, or else the whole of it).
                        members = self.union_members(c)
                        if not members:
                            continue
                        first_id, first_name, first_type = members[0]
                        self.fields.setdefault(first_name, (order, first_type))
                        order += 1
                        self.field_ids[(ti, first_id)] = (first_name, None)
                        byte_array = first_type.replace(" ", "").startswith("uint8_t[")
                        pos = 0
                        for mid, mname, mtype, in members[1:]:
                            alias = (first_name, pos if byte_array and mtype == "uint8_t" else None)
                            self.field_ids[(ti, mid)] = alias
                            self.aliases[mname] = alias
                            pos += 1
            if k in ("FunctionDecl", "CXXMethodDecl") and n.get("mangledName") and self.has_body(n):
                self.defs.setdefault(n["mangledName"], (ti, n))
            for c in n.get("inner", []):
                stack.append(c)
            if k == "LambdaExpr" or k == "CXXRecordDecl":
                pass

    def union_members(self, rec):
        out = []
        for c in rec.get("inner", []):
            if c.get("kind") == "FieldDecl" and c.get("name"):
                out.append((c["id"], c["name"], c["type"]["qualType"]))
            elif c.get("kind") == "CXXRecordDecl" and not c.get("name"):
                out += self.union_members(c)
        return out

    @staticmethod
    def has_body(fn):
        return any(c.get("kind") == "CompoundStmt" for c in fn.get("inner", []))

    # ---- constants ---------------------------------------------------------
    def const(self, ti, n, env, depth=0):
        if n is None or depth > 40:
            return None
        k = n.get("kind")
        if k == "ConstantExpr" and "value" in n:
            return self.intval(n["value"])
        if k == "IntegerLiteral":
            return self.intval(n["value"])
        if k == "CharacterLiteral":
            return int(n["value"])
        if k == "CXXBoolLiteralExpr":
            return 1 if n.get("value") else 0
        if k in CAST_KINDS:
            inner = n.get("inner", [])
            return self.const(ti, inner[-1], env, depth + 1) if inner else None
        if k == "DeclRefExpr":
            ref = n.get("referencedDecl", {})
            rk, rid = ref.get("kind"), ref.get("id")
            if rid in env:
                return env[rid]
            if rk == "ParmVarDecl":
                return None
            if rk == "EnumConstantDecl":
                return self.enum_value(ti, rid)
            if rk == "VarDecl":
                d = self.tus[ti].nodes.get(rid)
                if d and (d.get("constexpr") or d["type"]["qualType"].startswith("const ")) and d.get("init"):
                    inner = d.get("inner", [])
                    if inner:
                        return self.const(ti, inner[-1], env if d.get("storageClass") != "static" else {}, depth + 1)
            if rk == "NonTypeTemplateParmDecl":
                return None
            return None
        if k == "BinaryOperator":
            a = self.const(ti, n["inner"][0], env, depth + 1)
            b = self.const(ti, n["inner"][1], env, depth + 1)
            if a is None or b is None:
                return None
            op = n["opcode"]
            try:
                return {"+": lambda: a + b, "-": lambda: a - b, "*": lambda: a * b,
                        "/": lambda: a // b, "%": lambda: a % b, "<<": lambda: a << b,
                        ">>": lambda: a >> b, "&": lambda: a & b, "|": lambda: a | b,
                        "^": lambda: a ^ b}[op]()
            except (KeyError, ZeroDivisionError):
                return None
        if k == "UnaryOperator":
            a = self.const(ti, n["inner"][0], env, depth + 1)
            if a is None:
                return None
            return {"-": -a, "+": a, "~": ~a}.get(n["opcode"])
        if k == "ConditionalOperator":
            c = self.const(ti, n["inner"][0], env, depth + 1)
            if c is None:
                return None
            return self.const(ti, n["inner"][1 if c else 2], env, depth + 1)
        if k == "ArraySubscriptExpr":
            base = self.strip(n["inner"][0])
            idx = self.const(ti, n["inner"][1], env, depth + 1)
            if idx is None or base.get("kind") != "DeclRefExpr":
                return None
            ref = base.get("referencedDecl", {})
            d = self.tus[ti].nodes.get(ref.get("id"))
            if not d or d.get("kind") != "VarDecl" or not d.get("constexpr"):
                return None
            init = self.strip(d.get("inner", [None])[-1]) if d.get("inner") else None
            if init is not None and init.get("kind") == "InitListExpr":
                items = init.get("inner", [])
                if 0 <= idx < len(items):
                    return self.const(ti, items[idx], {}, depth + 1)
            return None
        return None

    @staticmethod
    def intval(v):
        try:
            return int(v, 0) if isinstance(v, str) else int(v)
        except ValueError:
            return None

    def enum_value(self, ti, rid):
        d = self.tus[ti].nodes.get(rid)
        if d is None:
            return None
        if "inner" in d:
            return self.const(ti, d["inner"][-1], {})
        # An enumerator without an initialiser: one more than the one before.
        for parent in self.tus[ti].nodes.values():
            if parent.get("kind") != "EnumDecl":
                continue
            items = [c for c in parent.get("inner", []) if c.get("kind") == "EnumConstantDecl"]
            for i, c in enumerate(items):
                if c["id"] == rid:
                    if i == 0:
                        return 0
                    p = self.enum_value(ti, items[i - 1]["id"])
                    return None if p is None else p + 1
        return None

    @staticmethod
    def strip(n):
        while n is not None and n.get("kind") in CAST_KINDS and n.get("inner"):
            n = n["inner"][-1]
        return n

    # ---- accesses ----------------------------------------------------------
    def is_model_base(self, n):
        t = n.get("type", {})
        for key in ("qualType", "desugaredQualType"):
            q = t.get(key, "")
            q = q.replace("const ", "").replace("&", "").replace("*", "").strip()
            if q == self.model:
                return True
        return False

    def analyze(self, mangled, args):
        """Accesses of one function called with the given constant arguments:
        {(field, index or None): flags} with 1 = read, 2 = write; or None when
        it cannot be followed."""
        key = (mangled, args)
        if key in self.memo:
            return self.memo[key]
        if mangled not in self.defs:
            self.memo[key] = {}
            return {}
        if key in self.active:
            self.always_reasons.setdefault(mangled, "recursive call")
            return None
        self.active.add(key)
        self.trail.append((mangled, args))
        ti, fn = self.defs[mangled]
        params = [c["id"] for c in fn.get("inner", []) if c.get("kind") == "ParmVarDecl"]
        env = {p: a for p, a in zip(params, args) if a is not None}
        ret = fn["type"]["qualType"].split("(")[0].strip()
        returns_ref = (ret.endswith("&") or ret.endswith("*")) and not ret.startswith("const")
        acc = {}
        ok = True
        for c in fn.get("inner", []):
            if c.get("kind") == "CompoundStmt":
                ok = self.walk(ti, c, env, False, acc, returns_ref) and ok
            elif c.get("kind") == "CXXCtorInitializer":
                ok = self.walk(ti, c, env, False, acc, returns_ref) and ok
        self.active.discard(key)
        self.trail.pop()
        res = acc if ok else None
        self.memo[key] = res
        return res

    @staticmethod
    def merge(acc, other):
        for k, v in other.items():
            acc[k] = acc.get(k, 0) | v

    def call(self, ti, ref, args, acc):
        """Follows a reference to a function declared in file ti."""
        d = self.tus[ti].nodes.get(ref.get("id"))
        if d is None:
            # Declared in a part of the file no dump holds: look it up by name
            # and type among the definitions, else it cannot be followed.
            found = [m for m, (_t, fn) in self.defs.items()
                     if fn.get("name") == ref.get("name") and (ref.get("type") in (None, fn.get("type")))]
            if found:
                # Every definition of that name counts (a superset).
                for m in found:
                    res = self.analyze(m, tuple(args) if len(found) == 1 else ())
                    if res is None:
                        return False
                    self.merge(acc, res)
                return True
            if ref.get("name") in EXTERNAL or (ref.get("name") or "").startswith("operator"):
                # The runtime's functions; an operator of a library type (the
                # project's own operators are among the definitions).
                return True
            self.unresolved.add(ref.get("name", "?"))
            return False
        mangled = d.get("mangledName")
        if not mangled:
            return True
        if mangled not in self.defs:
            if self.external(mangled):
                return True
            # A function whose body is in no scanned file: it cannot be followed.
            self.unresolved.add(d.get("name", "?") + " (" + mangled + ")")
            return False
        res = self.analyze(mangled, tuple(args))
        if res is None:
            return False
        self.merge(acc, res)
        return True

    @staticmethod
    def external(mangled):
        """The standard library, the C library and the model runtime's
        reporting functions: they do not reach the model's state."""
        if not mangled.startswith("_Z"):
            return True  # C linkage: memcpy, memcmp, ...
        if mangled.startswith(("_ZSt", "_ZNSt", "_ZNKSt", "_ZNSa", "_ZNKSa", "_ZdlPv", "_Znwm")):
            return True
        return any(name in mangled for name in EXTERNAL)

    def callee_ref(self, n):
        n = self.strip(n)
        if n is None:
            return None
        if n.get("kind") == "DeclRefExpr":
            return n.get("referencedDecl")
        if n.get("kind") == "MemberExpr":
            return {"id": n.get("referencedMemberDecl"), "name": n.get("name")}
        return None

    def walk(self, ti, n, env, write, acc, returns_ref):
        if not isinstance(n, dict):
            return True
        k = n.get("kind")
        inner = n.get("inner", [])
        ok = True
        if k == "MemberExpr":
            field = self.model_field(ti, n)
            if field is not None:
                self.note(acc, field[0], field[1], write)
                for c in inner:  # the object expression
                    ok = self.walk(ti, c, env, False, acc, returns_ref) and ok
                return ok
            # A member of something else: its object inherits the context.
            for c in inner:
                ok = self.walk(ti, c, env, write, acc, returns_ref) and ok
            return ok
        if k == "ArraySubscriptExpr":
            base = self.strip(inner[0])
            if base is not None and base.get("kind") == "MemberExpr":
                field = self.model_field(ti, base)
                if field is not None and field[1] is None:
                    idx = self.const(ti, inner[1], env)
                    self.note(acc, field[0], idx, write)
                    for c in base.get("inner", []):
                        ok = self.walk(ti, c, env, False, acc, returns_ref) and ok
                    return self.walk(ti, inner[1], env, False, acc, returns_ref) and ok
            ok = self.walk(ti, inner[0], env, write, acc, returns_ref)
            return self.walk(ti, inner[1], env, False, acc, returns_ref) and ok
        if k == "BinaryOperator" and n.get("opcode") == "=":
            ok = self.walk(ti, inner[0], env, True, acc, returns_ref)
            return self.walk(ti, inner[1], env, False, acc, returns_ref) and ok
        if k == "CompoundAssignOperator":
            ok = self.walk(ti, inner[0], env, True, acc, returns_ref)
            return self.walk(ti, inner[1], env, False, acc, returns_ref) and ok
        if k == "UnaryOperator":
            w = n.get("opcode") in ("++", "--", "&")
            return self.walk(ti, inner[0], env, w, acc, returns_ref)
        if k == "ImplicitCastExpr":
            ck = n.get("castKind")
            if ck == "LValueToRValue":
                return self.walk(ti, inner[0], env, False, acc, returns_ref)
            if ck == "ArrayToPointerDecay":
                q = n.get("type", {}).get("qualType", "")
                return self.walk(ti, inner[0], env, write or not q.startswith("const"), acc, returns_ref)
            return self.walk(ti, inner[0], env, write, acc, returns_ref)
        if k == "ReturnStmt":
            for c in inner:
                ok = self.walk(ti, c, env, returns_ref, acc, returns_ref) and ok
            return ok
        if k == "VarDecl":
            t = n.get("type", {}).get("qualType", "")
            w = ("&" in t or "*" in t) and not t.startswith("const")
            for c in inner:
                ok = self.walk(ti, c, env, w, acc, returns_ref) and ok
            return ok
        if k == "ForStmt":
            unrolled = self.unroll(ti, n, env, acc, returns_ref)
            if unrolled is not None:
                return unrolled
        if k in ("CallExpr", "CXXMemberCallExpr", "CXXOperatorCallExpr"):
            if not inner:
                return True
            callee = inner[0]
            args = inner[1:]
            ref = self.callee_ref(callee)
            target = self.strip(callee)
            if target is not None and target.get("kind") == "MemberExpr":
                # The object of a member call is read (and may be written).
                for c in target.get("inner", []):
                    ok = self.walk(ti, c, env, True, acc, returns_ref) and ok
            elif target is None or target.get("kind") != "DeclRefExpr":
                # A call through a pointer or an object: its expression is
                # followed (any function it names counts).
                ok = self.walk(ti, callee, env, False, acc, returns_ref) and ok
            params = []
            d = self.tus[ti].nodes.get(ref.get("id")) if ref else None
            if d is not None:
                params = [c.get("type", {}).get("qualType", "") for c in d.get("inner", [])
                          if c.get("kind") == "ParmVarDecl"]
            if k == "CXXOperatorCallExpr" and d is not None and d.get("kind") == "CXXMethodDecl":
                params = [""] + params  # the object is the first operand
            values = []
            for i, a in enumerate(args):
                pt = params[i] if i < len(params) else ""
                w = (pt.endswith("&") or pt.endswith("*") or pt == "") and not pt.startswith("const")
                ok = self.walk(ti, a, env, w, acc, returns_ref) and ok
                values.append(self.const(ti, a, env))
            if k == "CXXOperatorCallExpr" and d is not None and d.get("kind") == "CXXMethodDecl":
                values = values[1:]
            if ref:
                ok = self.call(ti, ref, values, acc) and ok
            return ok
        if k == "DeclRefExpr":
            ref = n.get("referencedDecl", {})
            rk = ref.get("kind")
            if rk in ("FunctionDecl", "CXXMethodDecl"):
                # A function named but not called here (a pointer to it): its
                # accesses count, with unknown arguments.
                return self.call(ti, ref, [], acc)
            if rk == "VarDecl":
                d = self.tus[ti].nodes.get(ref.get("id"))
                if d is not None and d.get("inner") and (d.get("storageClass") == "static" or d.get("constexpr")):
                    for c in d.get("inner", []):
                        ok = self.walk(ti, c, {}, False, acc, False) and ok
            return ok
        if k == "CXXConstructExpr" or k == "CXXTemporaryObjectExpr":
            for c in inner:
                ok = self.walk(ti, c, env, True, acc, returns_ref) and ok
            return ok
        if k in ("LambdaExpr",):
            for c in inner:
                ok = self.walk(ti, c, {}, False, acc, False) and ok
            return ok
        if k == "CXXMethodDecl" or k == "FunctionDecl":
            # A lambda's call operator inside a lambda expression.
            ret = n.get("type", {}).get("qualType", "").split("(")[0].strip()
            rr = (ret.endswith("&") or ret.endswith("*")) and not ret.startswith("const")
            for c in inner:
                ok = self.walk(ti, c, {}, False, acc, rr) and ok
            return ok
        for c in inner:
            ok = self.walk(ti, c, env, write if k in CAST_KINDS else False, acc, returns_ref) and ok
        return ok

    def unroll(self, ti, n, env, acc, returns_ref):
        """A counted loop (`for (T k = a; k < b; ++k)` with constant bounds and
        k changed nowhere else) walked once per value of k, so that indexes
        formed from k stay constants. None when the loop is not of that form."""
        parts = n.get("inner", [])
        if len(parts) != 5:
            return None
        init, _condvar, cond, inc, body = parts
        if init.get("kind") != "DeclStmt" or len(init.get("inner", [])) != 1:
            return None
        var = init["inner"][0]
        if var.get("kind") != "VarDecl" or not var.get("inner"):
            return None
        vid = var["id"]
        start = self.const(ti, var["inner"][-1], env)
        if start is None or cond.get("kind") != "BinaryOperator" or cond.get("opcode") not in ("<", "<=", "!="):
            return None
        lhs = self.strip(cond["inner"][0])
        if lhs is None or lhs.get("kind") != "DeclRefExpr" or lhs.get("referencedDecl", {}).get("id") != vid:
            return None
        end = self.const(ti, cond["inner"][1], env)
        if end is None:
            return None
        if cond["opcode"] == "<=":
            end += 1
        if inc.get("kind") != "UnaryOperator" or inc.get("opcode") != "++":
            return None
        if self.assigns(body, vid) or not 0 <= end - start <= 64:
            return None
        ok = True
        for value in range(start, end):
            inner_env = dict(env)
            inner_env[vid] = value
            ok = self.walk(ti, body, inner_env, False, acc, returns_ref) and ok
        return ok

    def assigns(self, n, vid):
        """Whether the subtree may change variable vid."""
        stack = [n]
        while stack:
            x = stack.pop()
            if not isinstance(x, dict):
                continue
            k = x.get("kind")
            if k in ("BinaryOperator", "CompoundAssignOperator", "UnaryOperator") and x.get("inner"):
                if k != "BinaryOperator" or x.get("opcode") == "=":
                    if k != "UnaryOperator" or x.get("opcode") in ("++", "--", "&"):
                        t = self.strip(x["inner"][0])
                        if t is not None and t.get("referencedDecl", {}).get("id") == vid:
                            return True
            if k == "DeclRefExpr" and x.get("referencedDecl", {}).get("id") == vid and x.get("valueCategory") == "lvalue":
                # Bound to a reference (passed on, captured): only a read
                # through an lvalue-to-rvalue cast is safe, which strip()
                # passes; count any other lvalue use as a change.
                pass
            stack.extend(x.get("inner", []))
        return False

    def model_field(self, ti, member):
        """The model field (name, alias index) a member expression names, or
        None. Node ids agree between the dumps of one file only as long as the
        compiler lays out its heap alike, so a member of a model object is
        also found by its name."""
        field = self.field_ids.get((ti, member.get("referencedMemberDecl")))
        if field is not None:
            return field
        obj = member.get("inner", [None])[0]
        if obj is not None and self.is_model_base(obj):
            name = member.get("name")
            if name in self.fields:
                return (name, None)
            if name in self.aliases:
                return self.aliases[name]
        return None

    def note(self, acc, field, idx, write):
        if field in (self.fam["bounds"]):
            raise SystemExit("a step reaches the state block's bounds (%s): its accesses cannot be derived" % field)
        key = (field, idx)
        acc[key] = acc.get(key, 0) | (2 if write else 1)
        if idx is None:
            self.whole.setdefault(field, list(self.trail))

    # ---- the schedule ------------------------------------------------------
    def find_steps(self):
        want = "kSteps"
        for ti, tu in enumerate(self.tus):
            if tu.name != self.fam["schedule_header"]:
                continue
            for n in tu.nodes.values():
                if n.get("kind") == "VarDecl" and n.get("name") == want and n.get("inner"):
                    init = self.strip(n["inner"][-1])
                    if init is None or init.get("kind") not in ("InitListExpr",):
                        continue
                    # std::array: one InitListExpr holding the element list.
                    lst = init
                    while lst.get("inner") and len(lst["inner"]) == 1 and lst["inner"][0].get("kind") == "InitListExpr":
                        lst = lst["inner"][0]
                    steps = []
                    for el in lst.get("inner", []):
                        parts = el.get("inner", [])
                        if len(parts) < 2:
                            continue
                        fn = self.find_kind(parts[0], "DeclRefExpr")
                        name = self.find_kind(parts[1], "StringLiteral")
                        if fn is None or name is None:
                            continue
                        d = tu.nodes.get(fn["referencedDecl"]["id"])
                        steps.append((json.loads(name["value"]), d.get("mangledName") if d else None))
                    if steps:
                        return ti, steps
        raise SystemExit("no step table found")

    def find_kind(self, n, kind):
        stack = [n]
        while stack:
            x = stack.pop()
            if not isinstance(x, dict):
                continue
            if x.get("kind") == kind:
                return x
            stack.extend(reversed(x.get("inner", [])))  # the first match in source order
        return None

    def find_function(self, name):
        for mangled, (ti, fn) in self.defs.items():
            if fn.get("name") == name:
                return mangled
        return None


# ---- field shapes ------------------------------------------------------------
def dims(qual):
    return [int(x) for x in re.findall(r"\[(\d+)\]", qual)]


def generate(fam, an, steps):
    model = fam["model"]
    engine_fields = set(fam["engine_fields"])
    step_acc = []
    always = []
    for name, mangled in steps:
        res = an.analyze(mangled, ()) if mangled else None
        if res is None:
            step_acc.append({})
            always.append(True)
            continue
        step_acc.append(res)
        always.append(any(f in engine_fields for (f, _i) in res))
    tick = an.find_function(fam["tick"])
    tick_acc = an.analyze(tick, ()) if tick else None
    if tick_acc is None:
        raise SystemExit("the clock-tick body %s cannot be followed" % fam["tick"])

    # Units: a whole field, or one element (outermost index) of an array
    # field. A whole-array access overlaps every element unit of it.
    units = {}
    def unit_of(f, i):
        q = an.fields[f][1]
        d = dims(q)
        if not d:
            return (f, None)
        if i is None or i < 0 or i >= d[0]:
            return (f, None)
        return (f, i)
    for acc in step_acc + [tick_acc]:
        for (f, i) in acc:
            if f in engine_fields:
                continue
            units.setdefault(unit_of(f, i), None)
    order = sorted(units, key=lambda u: (an.fields[u[0]][0], -1 if u[1] is None else u[1]))
    index = {u: k for k, u in enumerate(order)}
    def memory(u):
        d = dims(an.fields[u[0]][1])
        return u[1] is None and d and d[0] >= fam["memory_elements"]
    def overlapping(u):
        f, i = u
        out = [u]
        if i is None:
            out += [v for v in order if v[0] == f and v[1] is not None]
        elif (f, None) in index:
            out.append((f, None))
        return out

    nsteps = len(steps)
    readers = {u: set() for u in order}
    writes = []
    for s, acc in enumerate(step_acc):
        w = set()
        for (f, i), flags in acc.items():
            if f in engine_fields:
                continue
            u = unit_of(f, i)
            for v in overlapping(u):
                readers[v].add(s)
            if flags & 2 or memory(u):
                w.add(u)
        writes.append(sorted(w, key=lambda u: index[u]))
    tick_units = sorted({unit_of(f, i) for (f, i), fl in tick_acc.items() if fl & 2 and f not in engine_fields},
                        key=lambda u: index[u])

    words = (nsteps + 63) // 64
    def mask(steps_set):
        w = [0] * words
        for s in steps_set:
            w[s >> 6] |= 1 << (s & 63)
        return "{" + ", ".join("0x%xull" % x for x in w) + "}"
    def expr(u):
        f, i = u
        return f if i is None else "%s[%d]" % (f, i)

    lines = []
    lines.append("// Generated by tools/evalgen/access_sets.py from the sources of the %s model: do not" % fam["namespace"].upper())
    lines.append("// edit; regenerate with `python3 tools/evalgen/access_sets.py --family %s`." % fam["namespace"])
    lines.append("// For each step of the schedule: the state units it writes (compared after it")
    lines.append("// runs) and, per unit, the steps that read or write it (marked when it changes).")
    lines.append("#pragma once")
    lines.append("")
    lines.append("#include <cstddef>")
    lines.append("#include <cstdint>")
    lines.append("")
    lines.append('#include "families/common/eval_activity.h"')
    lines.append('#include "families/%s/state.h"' % fam["namespace"])
    lines.append("")
    lines.append("namespace %s {" % fam["namespace"])
    lines.append("")
    lines.append("// The model class is not standard-layout (it derives from the runtime's")
    lines.append("// classes), but has no virtual base: the offsets are well defined.")
    lines.append("#pragma GCC diagnostic push")
    lines.append('#pragma GCC diagnostic ignored "-Winvalid-offsetof"')
    lines.append("struct AccessSets {")
    lines.append("  static constexpr std::size_t kSteps = %d;" % nsteps)
    lines.append("  static constexpr std::size_t kUnits = %d;" % len(order))
    lines.append("  using Unit = kivo::eval::StateUnit;")
    lines.append("  using Mask = kivo::eval::StepMask<kSteps>;")
    lines.append("")
    lines.append("  // Every state unit a step touches: offset in the model object, size, and")
    lines.append("  // whether it is a memory (never compared: its writers mark its readers).")
    lines.append("  static constexpr Unit kUnit[kUnits] = {")
    for u in order:
        lines.append("      {offsetof(%s, %s), sizeof(%s::%s), %s},  // %d" % (
            model, expr(u), model, expr(u), "true" if memory(u) else "false", index[u]))
    lines.append("  };")
    lines.append("")
    lines.append("  // Per unit: the steps that read or write it.")
    lines.append("  static constexpr Mask kReaders[kUnits] = {")
    for u in order:
        lines.append("      {%s}," % mask(readers[u]))
    lines.append("  };")
    lines.append("")
    lines.append("  // Per step: the units it may write, as a range of kWrites.")
    flat = []
    begin = []
    for w in writes:
        begin.append(len(flat))
        flat += [index[u] for u in w]
    begin.append(len(flat))
    lines.append("  static constexpr uint16_t kWrites[%d] = {" % max(1, len(flat)))
    for k in range(0, len(flat), 16):
        lines.append("      " + ", ".join(str(x) for x in flat[k:k + 16]) + ",")
    if not flat:
        lines.append("      0,")
    lines.append("  };")
    lines.append("  static constexpr uint16_t kWriteBegin[kSteps + 1] = {")
    for k in range(0, len(begin), 16):
        lines.append("      " + ", ".join(str(x) for x in begin[k:k + 16]) + ",")
    lines.append("  };")
    lines.append("")
    lines.append("  // Steps that run on every pass: they read the engine's own copies, or")
    lines.append("  // their calls could not be followed.")
    lines.append("  static constexpr Mask kAlways = {%s};" % mask([s for s in range(nsteps) if always[s]]))
    lines.append("")
    lines.append("  // What the host's clock tick writes, compared on every evaluation.")
    lines.append("  static constexpr uint16_t kTickUnits[%d] = {%s};" % (
        max(1, len(tick_units)), ", ".join(str(index[u]) for u in tick_units) or "0"))
    lines.append("  static constexpr std::size_t kTickUnitCount = %d;" % len(tick_units))
    lines.append("")
    lines.append("  // The step names, in schedule order (checked against the schedule).")
    lines.append("  static constexpr const char* kStepName[kSteps] = {")
    for name, _m in steps:
        lines.append('      "%s",' % name)
    lines.append("  };")
    lines.append("};")
    lines.append("#pragma GCC diagnostic pop")
    lines.append("")
    lines.append("}  // namespace %s" % fam["namespace"])
    lines.append("")
    stats = "%d steps, %d units, %d always, %d write refs" % (nsteps, len(order), sum(always), len(flat))
    return "\n".join(lines), stats


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--family", default="ka")
    ap.add_argument("--build", default="build", help="build directory (for generated includes)")
    ap.add_argument("--out")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("-j", type=int, default=2)
    ap.add_argument("--explain", help="print the accesses of one step")
    ap.add_argument("--cache", help="keep the dumps in this file and reuse them (for work on this script)")
    a = ap.parse_args()
    fam = FAMILIES[a.family]
    ns = fam["namespace"]
    flags = ["-I.", "-I/usr/share/verilator/include", "-I/usr/share/verilator/include/vltstd",
             "-I%s" % os.path.join(a.build, "families", ns)]
    srcs = []
    for g in fam["sources"]:
        for s in sorted(glob.glob(os.path.join(ROOT, g))):
            rel = os.path.relpath(s, ROOT)
            if rel not in fam["exclude"]:
                srcs.append(rel)
    jobs = [(s, f, flags) for s in srcs for f in [fam["model"]] + fam["namespaces"]]
    jobs += [(fam["schedule_header"], f, flags) for f in (fam["model"], ns + "::Schedule")]
    srcs.append(fam["schedule_header"])
    an = Analyzer(fam)
    results, done = {}, set()
    if a.cache and os.path.exists(a.cache):
        import pickle
        with open(a.cache, "rb") as f:
            results, done = pickle.load(f)
    todo = [j for j in jobs if (j[0], j[1]) not in done]
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as ex:
        for job, (src, objs) in zip(todo, ex.map(dump, todo)):
            results.setdefault(src, []).extend(objs)
            done.add((job[0], job[1]))
    if a.cache and todo:
        import pickle
        with open(a.cache, "wb") as f:
            pickle.dump((results, done), f)
    for src in srcs:
        an.add(src, results[src])
    _ti, steps = an.find_steps()
    if a.explain:
        for name, mangled in steps:
            if name == a.explain:
                for (f, i), fl in sorted(an.analyze(mangled, ()).items(), key=lambda x: (x[0][0], x[0][1] or -1)):
                    print("%s%s %s" % (f, "" if i is None else "[%d]" % i, "rw" if fl == 3 else "w" if fl == 2 else "r"))
        return
    text, stats = generate(fam, an, steps)
    if an.unresolved:
        sys.stderr.write("note: functions without a body in the sources: %s\n" % ", ".join(sorted(an.unresolved)))
    out = os.path.join(ROOT, a.out or fam["out"])
    if a.check:
        old = open(out).read() if os.path.exists(out) else ""
        if old != text:
            sys.stderr.write("%s is stale: regenerate it with tools/evalgen/access_sets.py --family %s\n" % (out, ns))
            return 1
        print("%s is current (%s)" % (out, stats))
        return 0
    with open(out, "w") as f:
        f.write(text)
    print("wrote %s (%s)" % (out, stats))
    return 0


if __name__ == "__main__":
    sys.exit(main())
