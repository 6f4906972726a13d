# SPDX-License-Identifier: MIT
"""Masses, reaction energies and NUBASE's properties of nuclides, from the evaluations' tables.

The same tables, values and texts as the window and ``velkora-lookup``: every shipped edition of
the Atomic Mass Evaluation and NUBASE, or a user's own files.

>>> import velkora
>>> velkora.nuclide("Fe-56").mass_excess
Value(-60.607163 ± 0.000268)
>>> velkora.reaction("12C(d,p)13C").q_value.value
2.722...
>>> frame = velkora.table(2020, kind="mass").to_pandas()

Energies are in MeV, atomic masses in u, half-lives in seconds beside their text. A value the
evaluation estimates (``#`` in its files) has ``estimated`` set.
"""

from __future__ import annotations

import csv
import functools
import io
import json
import os
import warnings
from collections import namedtuple
from typing import Any, Iterable, Optional, Union

from . import _velkora
from ._location import PROGRAM_FOLDER

__all__ = [
    "Edition",
    "Error",
    "Nuclide",
    "QueryError",
    "Reaction",
    "Record",
    "Table",
    "TableError",
    "TableSet",
    "Value",
    "VelkoraWarning",
    "editions",
    "nuclide",
    "open",
    "reaction",
    "table",
]

KINDS = ("mass", "reactions", "nubase", "all")

# What the command starts each of its messages with.
_COMMAND_PREFIX = "velkora-lookup: "


class Error(Exception):
    """Any failure of velkora; ``messages`` holds each of the command's messages."""

    def __init__(self, messages: Union[str, Iterable[str]]):
        self.messages = [messages] if isinstance(messages, str) else list(messages)
        super().__init__("; ".join(self.messages))


class TableError(Error):
    """A table that cannot be read: missing, refused, or read only in part."""


class QueryError(Error, LookupError):
    """A query refused: a name that names no nuclide, a nuclide or state the tables do not
    hold, a reaction that cannot be worked out, an edition not shipped."""


class VelkoraWarning(UserWarning):
    """What the tables say without refusing an answer: a table missing beside the program,
    tables of different editions, a damaged record of a nuclide's other table."""


def _messages(err: str) -> list:
    return [line[len(_COMMAND_PREFIX):] if line.startswith(_COMMAND_PREFIX) else line
            for line in err.splitlines() if line]


def _warn(err: str) -> None:
    for message in _messages(err):
        warnings.warn(message, VelkoraWarning, stacklevel=3)


class _NumberText(str):
    """A JSON number as the command writes it: the window's digits."""


def _number(text: Optional[str]) -> Optional[float]:
    return None if text is None else float(text)


class Value:
    """A value with its uncertainty, as the tables give it.

    ``value`` and ``uncertainty`` are floats, or None where the tables give none;
    ``estimated`` is True for a value the evaluation estimates (``#``); ``text`` and
    ``uncertainty_text`` are the digits as the window writes them. Other members the command
    writes beside them (``not_calculable``, a reaction energy's ``source``, ``relation`` and
    ``note``) are attributes too. ``float(value)`` is the value.
    """

    __slots__ = ("value", "uncertainty", "estimated", "text", "uncertainty_text", "_others")

    def __init__(self, members: dict):
        value, uncertainty = members.get("value"), members.get("uncertainty")
        self.text = None if value is None else str(value)
        self.uncertainty_text = None if uncertainty is None else str(uncertainty)
        self.value = _number(self.text)
        self.uncertainty = _number(self.uncertainty_text)
        self.estimated = bool(members.get("estimated", False))
        self._others = {key: _converted(item) for key, item in members.items()
                        if key not in ("value", "uncertainty", "estimated")}

    def __getattr__(self, name: str) -> Any:
        try:
            return self._others[name]
        except KeyError:
            raise AttributeError(name) from None

    @property
    def not_calculable(self) -> bool:
        """True where the tables mark the value as not calculable (``*``)."""
        return bool(self._others.get("not_calculable", False))

    def __float__(self) -> float:
        return float("nan") if self.value is None else self.value

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Value):
            return NotImplemented
        return (self.text, self.uncertainty_text, self.estimated, self._others) == (
            other.text, other.uncertainty_text, other.estimated, other._others)

    def __str__(self) -> str:
        if self.value is None:
            return "not calculable" if self.not_calculable else "none"
        mark = "#" if self.estimated else ""
        shown = self.text + mark
        if self.uncertainty_text is not None:
            shown += " ± " + self.uncertainty_text + mark
        return shown

    def __repr__(self) -> str:
        return f"Value({self})"


def _converted(item: Any) -> Any:
    if isinstance(item, _NumberText):
        return float(item)
    if isinstance(item, dict):
        return Value(item) if "value" in item and "estimated" in item else Record(item)
    if isinstance(item, list):
        return [_converted(each) for each in item]
    return item


class Record:
    """Members of the command's JSON object as attributes (``record.half_life.seconds``), in
    its order; ``record["mass_excess"]`` too, and ``to_dict()`` for all of them."""

    __slots__ = ("_raw", "_converted")

    def __init__(self, members: dict):
        # Each member is converted when first asked for: a look-up asks for few of them.
        self._raw = members
        self._converted = {}

    def __getattr__(self, name: str) -> Any:
        if name.startswith("_"):  # not a member: the slots before they are set
            raise AttributeError(name)
        try:
            return self[name]
        except KeyError:
            raise AttributeError(name) from None

    def __getitem__(self, name: str) -> Any:
        converted = self._converted
        if name not in converted:
            converted[name] = _converted(self._raw[name])
        return converted[name]

    def __contains__(self, name: str) -> bool:
        return name in self._raw

    def __dir__(self) -> list:
        return sorted(set(super().__dir__()) | set(self._raw))

    def keys(self):
        return self._raw.keys()

    def to_dict(self) -> dict:
        return {key: self[key] for key in self._raw}

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Record):
            return NotImplemented
        return type(self) is type(other) and self._raw == other._raw

    def __repr__(self) -> str:
        shown = ", ".join(f"{key}={item!r}" for key, item in self.to_dict().items())
        return f"{type(self).__name__}({shown})"


def _rows_html(rows: list) -> str:
    from html import escape
    cells = "".join(f"<tr><th style='text-align:left'>{escape(str(name))}</th>"
                    f"<td style='text-align:left'>{escape(str(item))}</td></tr>"
                    for name, item in rows)
    return f"<table>{cells}</table>"


class Nuclide(Record):
    """A nuclide or a state, with every member of the command's JSON object: ``Z``, ``A``,
    ``symbol``, the five values and the twelve reaction energies (each a :class:`Value`, MeV;
    ``atomic_mass`` in u), and NUBASE's ``half_life``, ``spin_parity``, ``decay_modes``,
    ``main_decay_mode``, ``abundance``, ``excitation_energy``, ``state``, ``exists``, the order
    marks and, of a ground state, its other ``states`` by name.
    """

    @property
    def name(self) -> str:
        """The nuclide as the command names it: ``56Fe``, ``99mTc``."""
        return f"{self.A}{self._raw.get('state') or ''}{self.symbol}"

    @property
    def states(self) -> dict:
        """NUBASE's other states of a ground state, by name (``"99mTc"``), in its order."""
        return {state.name: state for state in self["states"]} if "states" in self else {}

    def _shown(self) -> list:
        rows = [("nuclide", f"{self.name} (Z = {self.Z}, A = {self.A})")]
        members = self.to_dict()
        for key, item in members.items():
            if isinstance(item, Value) and (item.value is not None or item.not_calculable):
                rows.append((key, item))
        if members.get("half_life") is not None:
            rows.append(("half_life", members["half_life"].text))
        if members.get("spin_parity") is not None:
            rows.append(("spin_parity", members["spin_parity"].text))
        if members.get("states"):
            rows.append(("states", ", ".join(self.states)))
        if members.get("error"):
            rows.append(("error", members["error"]))
        return rows

    def __repr__(self) -> str:
        rows = self._shown()
        width = max(len(name) for name, _ in rows)
        return "\n".join([f"<Nuclide {rows[0][1]}>"] +
                         [f"  {name:<{width}}  {item}" for name, item in rows[1:]])

    def _repr_html_(self) -> str:
        return _rows_html(self._shown())


class Reaction(Record):
    """A reaction's energies as the command gives them: ``q_value`` (the ``source`` of its
    uncertainty beside it), ``threshold``, and with a beam energy ``cm_energy`` (E(cm)) and
    ``excitation_energy`` (E*), each a :class:`Value` in MeV (None where the command gives
    none); ``reaction`` as written (``¹²C(d,p)¹³C``), ``beam_energy`` and its ``nuclides``."""

    def _shown(self) -> list:
        rows = [("reaction", self.reaction)]
        if self.beam_energy is not None:
            rows.append(("beam_energy", f"{self.beam_energy} MeV"))
        for key, item in self.to_dict().items():
            if isinstance(item, Value):
                source = item._others.get("source")
                rows.append((key, f"{item} MeV" + (f"  ({source})" if source else "")))
        return rows

    def __repr__(self) -> str:
        rows = self._shown()
        width = max(len(name) for name, _ in rows)
        return "\n".join([f"<Reaction {self.reaction}>"] +
                         [f"  {name:<{width}}  {item}" for name, item in rows[1:]])

    def _repr_html_(self) -> str:
        return _rows_html(self._shown())


def _json_objects(text: str) -> list:
    return json.loads(text, parse_float=_NumberText)


# The CSV columns that are neither numbers nor marks.
_TEXT_COLUMNS = frozenset((
    "query", "symbol", "half_life", "spin_parity", "decay_modes", "state", "half_life_relation",
    "not_calculable", "main_decay_mode", "excitation_energy_relation", "excitation_energy_text",
    "table_symbol", "error"))
_INTEGER_COLUMNS = frozenset(("Z", "A"))
# Columns of every kind: which nuclide a row is, and what kept the tables from answering.
_KEY_COLUMNS = frozenset(("query", "found", "Z", "A", "symbol", "table_symbol", "error"))
_MASS_VALUES = frozenset((
    "mass_excess", "binding_energy_per_nucleon", "binding_energy", "beta_decay_energy",
    "atomic_mass"))
_REACTION_ENERGIES = frozenset((
    "neutron_separation_energy", "proton_separation_energy", "two_neutron_separation_energy",
    "two_proton_separation_energy", "alpha_decay_energy", "double_beta_minus_decay_energy",
    "electron_capture_proton_decay_energy", "beta_minus_neutron_decay_energy",
    "quadruple_beta_minus_decay_energy", "d_alpha_reaction_energy", "p_alpha_reaction_energy",
    "n_alpha_reaction_energy"))


def _is_mark(column: str) -> bool:
    return column in ("found", "exists") or column.endswith("_est")


def _value_of(column: str) -> str:
    for suffix in ("_unc", "_est"):
        if column.endswith(suffix):
            return column[: -len(suffix)]
    return column


def _kind_of(column: str) -> str:
    value = _value_of(column)
    if value in _MASS_VALUES:
        return "mass"
    if value in _REACTION_ENERGIES:
        return "reactions"
    return "nubase"


def _in_kind(column: str, kind: str) -> bool:
    if kind == "all" or column in _KEY_COLUMNS:
        return True
    if column == "not_calculable":  # names mass values and reaction energies alike
        return kind in ("mass", "reactions")
    return _kind_of(column) == kind


def _typed(column: str):
    if column in _TEXT_COLUMNS:
        return str
    if column in _INTEGER_COLUMNS:
        return int
    if _is_mark(column):
        return lambda text: None if text == "" else text == "1"
    return lambda text: None if text == "" else float(text)


class Table(list):
    """The rows of ``velkora-lookup --all --format csv``: one record per nuclide of the mass
    table, in its order, with the command's column names as fields (``row.mass_excess``,
    ``row.mass_excess_unc``, ``row.mass_excess_est``). Numbers are floats (None where the
    field is empty), marks booleans, texts strings. ``columns`` names them in order."""

    def __init__(self, rows: Iterable, columns: tuple, edition: str):
        super().__init__(rows)
        self.columns = columns
        self.edition = edition

    def to_pandas(self):
        """The rows as a pandas DataFrame with the same columns: numbers float64 (NaN where
        empty), ``Z`` and ``A`` int64, marks bool (``boolean`` where a row has none), texts
        str."""
        import pandas

        frame = pandas.DataFrame.from_records(self, columns=list(self.columns))
        for column in self.columns:
            typed = _typed(column)
            if column in _INTEGER_COLUMNS:
                frame[column] = frame[column].astype("int64")
            elif _is_mark(column):
                marks = frame[column]
                frame[column] = marks.astype("boolean" if marks.isna().any() else "bool")
            elif typed is not str:
                frame[column] = frame[column].astype("float64")
        return frame

    def __repr__(self) -> str:
        return (f"<Table of {len(self)} nuclides, {len(self.columns)} columns, {self.edition}:"
                f" {', '.join(self.columns[:6])}, ...>")


def _typed_energy(energy: Any) -> Optional[str]:
    """An energy as the command reads it typed: -1 as "-1", 2.5 as "2.5"."""
    if energy is None or isinstance(energy, str):
        return energy
    if isinstance(energy, int) and not isinstance(energy, bool):
        return str(energy)
    return repr(float(energy))


class TableSet:
    """One set of tables (mass table, the two reaction tables, NUBASE), read once and asked
    many times: a shipped edition (:func:`velkora.editions`) or a user's files
    (:func:`velkora.open`)."""

    def __init__(self, read: Any, name: str):
        self._set = read
        self.name = name
        self._rows = {}

    @property
    def sources(self) -> list:
        """The paths of the mass table, the two reaction tables and NUBASE ('' where not read)."""
        return list(self._set.sources)

    def nuclide(self, name: str) -> Nuclide:
        """A nuclide or a state, named as the command reads it: ``Fe-56``, ``56Fe``, ``26,56``,
        ``iron-56``, ``Tc-99m``, ``178m2Hf``.

        Raises :class:`QueryError` where the name names no nuclide or the tables do not hold
        it, with the command's message."""
        said = _velkora.answer_nuclides(self._set, [str(name)], "json")
        objects = _json_objects(said.out)
        found = objects[0] if objects else None
        if said.status == _velkora.ALL_FOUND or (found is not None and found["found"]):
            if said.status != _velkora.ALL_FOUND:
                _warn(said.err)
            return Nuclide(found)
        raise QueryError(_messages(said.err) or [f"{name}: names no nuclide"])

    def table(self, kind: str = "all") -> Table:
        """Every nuclide of the mass table, as ``velkora-lookup --all --format csv`` lists it:
        ``kind`` "mass" (the five values), "reactions" (the twelve energies), "nubase" (NUBASE's
        columns) or "all"; each with the columns that name the nuclide."""
        if kind not in KINDS:
            raise ValueError(f"kind is one of {', '.join(KINDS)}, not {kind!r}")
        header, rows = self._all_rows()
        wanted = [index for index, column in enumerate(header) if _in_kind(column, kind)]
        columns = tuple(header[index] for index in wanted)
        typed = [_typed(header[index]) for index in wanted]
        Row = namedtuple("Row", columns, rename=True)
        typed_columns = [list(map(convert, (row[index] for row in rows)))
                         for convert, index in zip(typed, wanted)]
        return Table(map(Row._make, zip(*typed_columns)), columns, self.name)

    def _all_rows(self):
        if "rows" not in self._rows:
            said = _velkora.answer_all(self._set, "csv")
            if said.status != _velkora.ALL_FOUND:
                _warn(said.err)
            lines = list(csv.reader(io.StringIO(said.out, newline="")))
            self._rows["rows"] = (lines[0], lines[1:])
        return self._rows["rows"]

    def reaction(self, reaction: str, beam_energy: Optional[float] = None) -> Reaction:
        """A reaction written ``A(a,b)B`` (``B`` optional) or ``A + a -> B + b``:
        ``12C(d,p)13C``, ``7Li(p,n)``. Its Q-value with the source of its uncertainty and the
        threshold, and with ``beam_energy`` (the projectile's kinetic energy in the
        laboratory, MeV) E(cm) and E*.

        Raises :class:`QueryError` for a reaction the tables cannot answer, with the command's
        message."""
        beam = _typed_energy(beam_energy)
        said = _velkora.answer_reactions(self._set, [str(reaction)], beam, "json")
        if isinstance(said, str):
            raise QueryError(said)
        objects = _json_objects(said.out)
        if objects and objects[0]["found"]:
            if said.status != _velkora.ALL_FOUND:
                _warn(said.err)
            return Reaction(objects[0])
        raise QueryError(_messages(said.err) or [f"{reaction}: names no reaction"])

    def __repr__(self) -> str:
        read = [path for path in self.sources if path]
        return f"<TableSet {self.name}: {', '.join(read)}>"


Edition = namedtuple("Edition", "year evaluation nubase mass_file reaction_files nubase_file")
Edition.__doc__ = ("A shipped edition: its year, the evaluation and NUBASE's edition as the files "
                   "name them (nubase None for an edition without NUBASE), and its files.")


def editions() -> list:
    """Every shipped edition, oldest first."""
    return [Edition(int(year), evaluation, nubase or None, mass, tuple(reactions), nubase_file or None)
            for year, evaluation, nubase, mass, reactions, nubase_file in _velkora.shipped_editions()]


def _program_folder() -> str:
    return os.path.normpath(os.path.join(os.path.dirname(__file__), PROGRAM_FOLDER))


@functools.lru_cache(maxsize=None)
def _edition_set(year: str) -> TableSet:
    try:
        read = _velkora.read_edition(_program_folder(), year)
    except ValueError as refused:
        raise QueryError(str(refused)) from None
    if isinstance(read, str):
        raise TableError(_messages(read))
    _warn(read.warnings)
    return TableSet(read, f"edition {year}")


def _edition(edition: Union[int, str, None]) -> TableSet:
    year = str(edition) if edition is not None else _velkora.shipped_editions()[-1][0]
    return _edition_set(year)


def open(mass: Union[str, os.PathLike], rct1: Union[str, os.PathLike, None] = None,
         rct2: Union[str, os.PathLike, None] = None,
         nubase: Union[str, os.PathLike, None] = None) -> TableSet:
    """A user's own files, read once: the mass table, and any of the two reaction tables and
    NUBASE (a table not given is not read, and leaves its values out). Files of any
    edition since 1983, in their own layouts.

    ``mass`` may be a folder instead: the tables in it as the window names them beside itself,
    ``MassTable.dat``, ``ReactionTable1.dat``, ``ReactionTable2.dat`` and ``NubaseTable.dat``
    (all but the first may be missing, which is warned of).

    Raises :class:`TableError` where a file cannot be read, with the command's messages."""
    paths = [None if path is None else os.fspath(path) for path in (mass, rct1, rct2, nubase)]
    folder = os.path.isdir(paths[0]) and paths[1:] == [None, None, None]
    read = _velkora.read_folder(paths[0]) if folder else _velkora.read_files(*paths)
    if isinstance(read, str):
        raise TableError(_messages(read))
    # A table not given has no path: the command's word that it is missing is no news.
    _warn("\n".join(line for line in read.warnings.splitlines()
                    if not line.startswith(_COMMAND_PREFIX + ": ")))
    return TableSet(read, os.path.basename(os.path.normpath(paths[0])))


def nuclide(name: str, edition: Union[int, str, None] = None) -> Nuclide:
    """A nuclide or a state of a shipped edition (the newest by default); see
    :meth:`TableSet.nuclide`."""
    return _edition(edition).nuclide(name)


def table(edition: Union[int, str, None] = None, kind: str = "all") -> Table:
    """Every nuclide of a shipped edition's mass table (the newest by default); see
    :meth:`TableSet.table`."""
    return _edition(edition).table(kind)


def reaction(reaction: str, beam_energy: Optional[float] = None,
             edition: Union[int, str, None] = None) -> Reaction:
    """A reaction's energies from a shipped edition (the newest by default); see
    :meth:`TableSet.reaction`."""
    return _edition(edition).reaction(reaction, beam_energy)
