# SPDX-License-Identifier: MIT
import os
from typing import Any, Iterable, Iterator, KeysView, Literal, NamedTuple, Optional, Union

import pandas

Kind = Literal["mass", "reactions", "nubase", "all"]
EditionYear = Union[int, str, None]
PathLike = Union[str, os.PathLike[str]]

KINDS: tuple[str, ...]

class Error(Exception):
    messages: list[str]
    def __init__(self, messages: Union[str, Iterable[str]]) -> None: ...

class TableError(Error): ...
class QueryError(Error, LookupError): ...
class VelkoraWarning(UserWarning): ...

class Value:
    value: Optional[float]
    uncertainty: Optional[float]
    estimated: bool
    text: Optional[str]
    uncertainty_text: Optional[str]
    @property
    def not_calculable(self) -> bool: ...
    # A reaction energy's source, relation and note.
    def __getattr__(self, name: str) -> Any: ...
    def __float__(self) -> float: ...

class Record:
    def __init__(self, members: dict[str, Any]) -> None: ...
    def __getattr__(self, name: str) -> Any: ...
    def __getitem__(self, name: str) -> Any: ...
    def __contains__(self, name: str) -> bool: ...
    def keys(self) -> KeysView[str]: ...
    def to_dict(self) -> dict[str, Any]: ...

class Nuclide(Record):
    query: str
    found: bool
    Z: int
    A: int
    symbol: str
    mass_excess: Value
    binding_energy_per_nucleon: Value
    binding_energy: Value
    beta_decay_energy: Value
    atomic_mass: Value
    neutron_separation_energy: Value
    proton_separation_energy: Value
    two_neutron_separation_energy: Value
    two_proton_separation_energy: Value
    alpha_decay_energy: Value
    double_beta_minus_decay_energy: Value
    electron_capture_proton_decay_energy: Value
    beta_minus_neutron_decay_energy: Value
    quadruple_beta_minus_decay_energy: Value
    d_alpha_reaction_energy: Value
    p_alpha_reaction_energy: Value
    n_alpha_reaction_energy: Value
    half_life: Optional[Record]
    spin_parity: Optional[Record]
    decay_modes: list[Record]
    main_decay_mode: str
    abundance: Optional[Value]
    excitation_energy: Optional[Value]
    state: str
    exists: Optional[bool]
    ordering_uncertain: bool
    ordering_reversed: bool
    @property
    def name(self) -> str: ...
    @property
    def states(self) -> dict[str, Record]: ...
    def _repr_html_(self) -> str: ...

class Reaction(Record):
    query: str
    found: bool
    reaction: str
    beam_energy: Optional[float]
    q_value: Value
    threshold: Optional[Value]
    cm_energy: Optional[Value]
    excitation_energy: Optional[Value]
    nuclides: list[Record]
    def _repr_html_(self) -> str: ...

class Table(list[Any]):
    columns: tuple[str, ...]
    edition: str
    def __init__(self, rows: Iterable[Any], columns: tuple[str, ...], edition: str) -> None: ...
    def to_pandas(self) -> pandas.DataFrame: ...

class TableSet:
    name: str
    @property
    def sources(self) -> list[str]: ...
    def nuclide(self, name: str) -> Nuclide: ...
    def table(self, kind: Kind = "all") -> Table: ...
    def reaction(self, reaction: str, beam_energy: Optional[float] = None) -> Reaction: ...

class Edition(NamedTuple):
    year: int
    evaluation: str
    nubase: Optional[str]
    mass_file: str
    reaction_files: tuple[str, str]
    nubase_file: Optional[str]

def editions() -> list[Edition]: ...
def open(
    mass: PathLike,
    rct1: Optional[PathLike] = None,
    rct2: Optional[PathLike] = None,
    nubase: Optional[PathLike] = None,
) -> TableSet: ...
def nuclide(name: str, edition: EditionYear = None) -> Nuclide: ...
def table(edition: EditionYear = None, kind: Kind = "all") -> Table: ...
def reaction(
    reaction: str, beam_energy: Optional[float] = None, edition: EditionYear = None
) -> Reaction: ...
