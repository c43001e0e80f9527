#!/usr/bin/python3
"""Writes the reflection tables of one header.

Usage: reflect.py HEADER OUTPUT CLANG_ARGUMENT...

Only names are taken from the header. The compiler deduces the types when it builds the tables, so the output does
not depend on what the header includes.
"""
import sys
from pathlib import Path

from clang.cindex import AccessSpecifier, CursorKind, Diagnostic, Index, TranslationUnit, TypeKind

MOST_PARAMETERS = 2
CLASSES = (CursorKind.CLASS_DECL, CursorKind.STRUCT_DECL)
FUNCTIONS = (CursorKind.CXX_METHOD, CursorKind.FUNCTION_TEMPLATE, CursorKind.USING_DECLARATION)

# Attributes and concepts that libclang reports but its Python bindings have no names for.
for missing_kind in {*range(400, 450), *range(600, 610)} - {kind.value for kind in CursorKind.get_all_kinds()}:
    CursorKind(missing_kind)


def exposed_name(cursor):
    """`friend_` and `mass_` are known as `friend` and `mass`."""
    return cursor.spelling.removesuffix("_")


def is_public(cursor):
    return cursor.access_specifier not in (AccessSpecifier.PRIVATE, AccessSpecifier.PROTECTED)


def is_stored(field):
    return any(child.kind == CursorKind.ANNOTATE_ATTR for child in field.get_children())


def first_base(record):
    for child in record.get_children():
        if child.kind == CursorKind.CXX_BASE_SPECIFIER:
            return child.type.get_canonical().get_declaration() if is_public(child) else None
    return None


def derives_from_object(record):
    while record is not None:
        if record.type.spelling == "Torvane::Object":
            return True
        record = first_base(record)
    return False


def is_data(field):
    kind = field.type.get_canonical().kind
    if kind in (TypeKind.LVALUEREFERENCE, TypeKind.CONSTANTARRAY) or field.type.is_const_qualified():
        return False
    return not field.is_bitfield() and (is_public(field) or is_stored(field))


def is_callable(method):
    return (is_public(method) and not method.is_static_method() and not method.is_deleted_method()
            and method.spelling.isidentifier() and len(method.type.argument_types()) <= MOST_PARAMETERS)


def method_pointer(method, overloaded):
    pointer = f"&Class::{method.spelling}"
    if not overloaded:
        return pointer
    signature = method.type.get_canonical()
    parameters = ", ".join(parameter.spelling for parameter in signature.argument_types())
    qualifier = " const" if method.is_const_method() else ""
    return f"static_cast<{signature.get_result().spelling} (Class::*)({parameters}){qualifier}>({pointer})"


def array(declaration, rows):
    return f"    static inline {declaration}[] = {{\n" + "".join(f"        {row},\n" for row in rows) + "    };\n"


def class_tables(record, members, is_engine):
    name = record.type.spelling
    is_object = derives_from_object(record)
    methods = [member for member in members if member.kind == CursorKind.CXX_METHOD] if is_object else []
    function_names = [member.spelling for member in members if member.kind in FUNCTIONS]
    declares_callbacks = name == "Torvane::Component"

    arrays = {
        "constexpr Field fields": [
            f'TVN_FIELD("{exposed_name(member)}", {member.spelling})'
            for member in members if member.kind == CursorKind.FIELD_DECL and is_data(member)],
        "const Method methods": [
            f'TVN_METHOD("{exposed_name(method)}", {method_pointer(method, function_names.count(method.spelling) > 1)})'
            for method in methods if is_callable(method) and not (declares_callbacks and method.is_virtual_method())],
        "constexpr std::string_view overrides": [
            f'"{method.spelling}"'
            for method in methods if method.is_virtual_method() and method.spelling.startswith("on")
            and not declares_callbacks],
    }
    arrays = {declaration: rows for declaration, rows in arrays.items() if rows}
    base = first_base(record)
    is_interface = any(member.kind == CursorKind.CXX_METHOD and member.is_virtual_method() for member in members)
    if not (is_object or is_interface or arrays) and base is None:
        return ""

    settings = [f".base = &typeid({base.type.spelling})"] if base is not None else []
    settings += [".isEngine = true"] if is_engine else []
    settings += [".{0} = {0}".format(declaration.split()[-1]) for declaration in arrays]
    return (f"template <> struct Reflection::Of<{name}> {{\n    using Class = {name};\n"
            + "".join(array(declaration, rows) for declaration, rows in arrays.items())
            + f"    static constexpr ClassTable table = Tables::describeClass<Class>({{{', '.join(settings)}}});\n"
            + "    static inline const Tables::ClassRegistration registration{table};\n};\n")


def enum_tables(enum):
    name = enum.type.spelling
    rows = [f'{{"{exposed_name(value)}", static_cast<int64_t>({name}::{value.spelling})}}'
            for value in enum.get_children() if value.kind == CursorKind.ENUM_CONSTANT_DECL]
    if not rows:
        return ""
    return (f"template <> struct Reflection::Of<{name}> {{\n" + array("constexpr Enumerator values", rows)
            + f"    static inline const Tables::EnumRegistration registration{{nameOfType<{name}>, values}};\n}};\n")


def tables(cursors, is_engine):
    for cursor in cursors:
        if cursor.kind == CursorKind.NAMESPACE:
            yield from tables(cursor.get_children(), is_engine)
        elif cursor.kind not in (*CLASSES, CursorKind.ENUM_DECL):
            continue
        elif not cursor.is_definition() or cursor.is_anonymous() or not is_public(cursor) or "<" in cursor.displayname:
            continue
        elif cursor.kind == CursorKind.ENUM_DECL:
            yield enum_tables(cursor)
        else:
            members = list(cursor.get_children())
            yield class_tables(cursor, members, is_engine)
            yield from tables(members, is_engine)


def main(header, output, *arguments):
    # Parsed through an include, as `#pragma once` means nothing in a main file.
    unit = Index.create(excludeDecls=True).parse(
        "unit.cpp", arguments, [("unit.cpp", f'#include "{header}"\n')], TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    errors = [diagnostic for diagnostic in unit.diagnostics if diagnostic.severity >= Diagnostic.Error]
    if errors:
        sys.exit("\n".join(error.format() for error in errors))

    own = (cursor for cursor in unit.cursor.get_children() if cursor.location.file and cursor.location.file.name == header)
    body = "\n".join(filter(None, tables(own, "/src/platform/" in header)))
    text = "// Written by tools/reflect.py.\n"
    if body:
        text += f'#include "{header}"\n#include "platform/reflection/tables.h"\n\nnamespace Torvane {{\n\n{body}\n}}\n'

    path = Path(output)
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
