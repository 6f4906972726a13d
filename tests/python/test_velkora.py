# SPDX-License-Identifier: MIT
"""The module answers as velkora-lookup does: the same members, values, texts and messages."""

import json
import math
import warnings

import pandas
import pytest

import velkora
from conftest import EDITION_2016, EDITIONS, SOURCE, lookup


def plain(item):
    """A module object as the command's JSON holds it."""
    if isinstance(item, velkora.Value):
        members = {"value": item.value, "uncertainty": item.uncertainty,
                   "estimated": item.estimated}
        members.update({key: plain(other) for key, other in item._others.items()})
        return members
    if isinstance(item, velkora.Record):
        return {key: plain(member) for key, member in item.to_dict().items()}
    if isinstance(item, list):
        return [plain(each) for each in item]
    return item


# Names as typed, what they name, and the command's words for the same nuclide.
NAMES = [
    ("Fe-56", 26, 56, ""),
    ("56Fe", 26, 56, ""),
    ("fe56", 26, 56, ""),
    ("26,56", 26, 56, ""),
    ("iron-56", 26, 56, ""),
    ("uranium 235", 92, 235, ""),
    ("1n", 0, 1, ""),
    ("Og-294", 118, 294, ""),
    ("Tc-99m", 43, 99, "m"),
    ("99mTc", 43, 99, "m"),
    ("178m2Hf", 72, 178, "n"),
    ("180m1Ta", 73, 180, "m"),
    ("16mN", 7, 16, "m"),
]


@pytest.mark.parametrize("name,z,a,state", NAMES)
def test_a_nuclide_has_every_member_of_the_commands_json(name, z, a, state):
    found = velkora.nuclide(name)
    assert (found.Z, found.A, found.state) == (z, a, state)
    assert plain(found) == lookup("--format", "json", name).json()[0]


@pytest.mark.parametrize("name", ["Fe-56", "Tc-99m", "3Li"])
def test_a_values_text_is_the_commands_digits(name):
    written = json.loads(lookup("--format", "json", name).out, parse_float=str)[0]
    found = velkora.nuclide(name)
    for key, member in written.items():
        if isinstance(member, dict) and "value" in member and "estimated" in member:
            value = getattr(found, key)
            assert value.text == (None if member["value"] is None else str(member["value"]))
            assert value.uncertainty_text == (
                None if member["uncertainty"] is None else str(member["uncertainty"]))


def test_a_ground_states_other_states_by_name():
    hafnium = velkora.nuclide("Hf-178")
    assert list(hafnium.states) == ["178mHf", "178nHf", "178pHf"]
    isomer = hafnium.states["178nHf"]
    assert plain(isomer) == {key: item for key, item in
                             lookup("--format", "json", "Hf-178").json()[0]["states"][1].items()}
    assert isomer.half_life.text == velkora.nuclide("178m2Hf").half_life.text
    assert velkora.nuclide("Tc-99m").states == {}


NUBASE_MEMBERS = ("half_life", "spin_parity", "decay_modes", "main_decay_mode", "abundance",
                  "excitation_energy", "state", "exists", "ordering_uncertain",
                  "ordering_reversed", "states")


@pytest.mark.parametrize("year", ["1983", "1995", "2016", 2003, 2020])
def test_an_edition_answers_as_the_command_with_its_files(year):
    edition = next(each for each in velkora.editions() if each.year == int(year))
    # The published files: 2020's ship in data/, the others in data/editions/.
    folder = SOURCE / "data" if edition.year == 2020 else EDITIONS
    arguments = ["--table", str(folder / edition.mass_file),
                 "--rct1", str(folder / edition.reaction_files[0]),
                 "--rct2", str(folder / edition.reaction_files[1])]
    if edition.nubase_file:
        arguments += ["--nubase", str(folder / edition.nubase_file)]
    expected = lookup("--format", "json", *arguments, "Pb-208").json()[0]
    found = plain(velkora.nuclide("Pb-208", edition=year))
    if not edition.nubase_file:
        # The command reads the NUBASE beside it where none is named; the edition reads none.
        assert (found["half_life"], found["states"]) == (None, [])
        expected = {key: item for key, item in expected.items() if key not in NUBASE_MEMBERS}
        found = {key: item for key, item in found.items() if key not in NUBASE_MEMBERS}
    assert found == expected


def test_the_newest_edition_is_the_default():
    assert velkora.editions()[-1].year == 2020
    assert plain(velkora.nuclide("Sn-132")) == plain(velkora.nuclide("Sn-132", edition=2020))
    assert velkora.nuclide("Sn-132").mass_excess != velkora.nuclide("Sn-132", edition=1983).mass_excess


def test_editions_are_every_shipped_one_oldest_first():
    shipped = velkora.editions()
    assert [edition.year for edition in shipped] == [1983, 1993, 1995, 2003, 2012, 2016, 2020]
    assert [edition.nubase for edition in shipped[:3]] == [None, None, "NUBASE1997"]
    assert shipped[-1].evaluation == "AME2020"


# Reactions as typed, with a beam energy or without.
REACTIONS = [
    ("12C(d,p)13C", None),
    ("12C(d,p)", 10.0),
    ("7Li(p,n)", None),
    ("7Li(p,n)7Be", 2.5),
    ("74Fe(n,g)75Fe", None),
    ("12C + a -> 16O + g", None),
    ("60mCo(n,g)", None),
]


@pytest.mark.parametrize("written,beam", REACTIONS)
def test_a_reaction_has_every_member_of_the_commands_json(written, beam):
    answered = velkora.reaction(written, beam_energy=beam)
    arguments = ["--format", "json", "--reaction", written]
    if beam is not None:
        arguments += ["--beam-energy", repr(beam)]
    assert plain(answered) == lookup(*arguments).json()[0]
    assert answered.q_value.value is not None
    assert (answered.cm_energy is None) == (beam is None)


def test_a_reactions_q_value_is_the_tables_where_they_give_it():
    capture = velkora.reaction("55Fe(n,g)56Fe")
    separation = velkora.nuclide("Fe-56").neutron_separation_energy
    assert (capture.q_value.value, capture.q_value.uncertainty) == (
        separation.value, separation.uncertainty)
    assert "reaction table" in capture.q_value.source


def command_refusal(*arguments):
    run = lookup(*arguments)
    assert run.status != 0
    return run.messages


# Queries refused, the exception and the command line whose message it carries.
REFUSED = [
    (lambda: velkora.nuclide("Fe-999"), ["Fe-999"]),
    (lambda: velkora.nuclide("Xx-3"), ["Xx-3"]),
    (lambda: velkora.nuclide("Tc-99q"), ["Tc-99q"]),
    (lambda: velkora.nuclide("178m3Hf"), ["178m3Hf"]),
    (lambda: velkora.nuclide(""), [""]),
    (lambda: velkora.nuclide("26,"), ["26,"]),
    (lambda: velkora.nuclide("Fe-56", edition=1983).states["56iFe"], None),
    (lambda: velkora.reaction("12C(d,x)"), ["--reaction", "12C(d,x)"]),
    (lambda: velkora.reaction("12C(d,p)14C"), ["--reaction", "12C(d,p)14C"]),
    (lambda: velkora.reaction("12C(d,p)", beam_energy=-1), ["--reaction", "12C(d,p)",
                                                           "--beam-energy", "-1"]),
    (lambda: velkora.reaction("12C(d,p)", beam_energy=float("nan")),
     ["--reaction", "12C(d,p)", "--beam-energy", "nan"]),
]


@pytest.mark.parametrize("ask,command", REFUSED)
def test_a_refused_query_is_a_query_error_with_the_commands_message(ask, command):
    if command is None:  # the 1983 edition has no NUBASE: no other states
        with pytest.raises(KeyError):
            ask()
        return
    with pytest.raises(velkora.QueryError) as refused:
        ask()
    assert isinstance(refused.value, velkora.Error)
    assert isinstance(refused.value, LookupError)
    assert refused.value.messages == command_refusal(*command)


def test_an_edition_not_shipped_is_refused_with_the_shipped_years():
    with pytest.raises(velkora.QueryError, match=r"^No edition of 1990 is shipped; the shipped "
                       r"editions are of 1983, 1993, 1995, 2003, 2012, 2016 and 2020\.$"):
        velkora.nuclide("Fe-56", edition=1990)


def test_a_kind_not_known_is_a_value_error():
    with pytest.raises(ValueError, match="mass, reactions, nubase, all"):
        velkora.table(kind="masses")


@pytest.mark.parametrize("folder", ["empty", "gzip", "utf-16"])
def test_a_table_that_cannot_be_read_is_a_table_error_with_the_commands_message(damaged, folder):
    path = str(damaged / folder / "MassTable.dat")
    with pytest.raises(velkora.TableError) as refused:
        velkora.open(path)
    assert refused.value.messages == command_refusal("--table", path, "Fe-56")[:1]


@pytest.mark.parametrize("folder", ["nul-in-field", "letter-in-value"])
def test_a_damaged_record_refuses_its_nuclide_with_the_commands_message(damaged, folder):
    path = str(damaged / folder / "MassTable.dat")
    with pytest.raises(velkora.QueryError) as refused:
        velkora.open(path).nuclide("Fe-56")
    assert refused.value.messages == command_refusal("--table", path, "Fe-56")


def test_a_repeated_record_is_warned_of_as_the_command_does(damaged):
    path = str(damaged / "repeated" / "MassTable.dat")
    with pytest.warns(velkora.VelkoraWarning) as said:
        velkora.open(path)
    assert [str(warning.message) for warning in said] == lookup("--table", path, "Fe-56").messages


def test_a_missing_file_is_a_table_error(tmp_path):
    missing = str(tmp_path / "mass.txt")
    with pytest.raises(velkora.TableError) as refused:
        velkora.open(missing, nubase=str(EDITIONS / "nubase2016.txt"))
    assert refused.value.messages == [f"{missing}: File not found"]


@pytest.mark.parametrize("folder", ["letter-in-value", "cut-in-atomic-mass"])
def test_a_damaged_record_is_warned_of_and_refuses_its_nuclide_only(damaged, folder):
    path = str(damaged / folder / "MassTable.dat")
    tables = velkora.open(path)
    with pytest.warns(velkora.VelkoraWarning) as said:
        rows = tables.table()
    command = lookup("--table", path, "--all", "--format", "csv")
    assert [str(warning.message) for warning in said] == command.messages
    spoilt = [row for row in rows if row.error]
    assert spoilt and all(row.error in command.messages for row in spoilt)
    assert len(rows) == len(command.out.splitlines()) - 1


def test_tables_of_different_editions_are_warned_of_as_the_command_does():
    mass, rct1 = str(EDITIONS / "mass16.txt"), str(SOURCE / "data/rct1.mas20.txt")
    with pytest.warns(velkora.VelkoraWarning) as said:
        velkora.open(mass, rct1=rct1)
    expected = [message for message in lookup("--table", mass, "--rct1", rct1, "Fe-56").messages
                if message.startswith("warning: ") and "rct1" in message]
    assert [str(warning.message) for warning in said] == expected


def test_a_users_files_answer_as_their_shipped_edition():
    tables = velkora.open(EDITIONS / "mass16.txt", rct1=EDITIONS / "rct1-16.txt",
                          rct2=EDITIONS / "rct2-16.txt", nubase=EDITIONS / "nubase2016.txt")
    assert plain(tables.nuclide("Og-294")) == plain(velkora.nuclide("Og-294", edition=2016))
    assert tables.nuclide("Og-294").table_symbol == "Ei"
    assert plain(tables.reaction("208Pb(n,g)")) == plain(velkora.reaction("208Pb(n,g)",
                                                                          edition=2016))


def test_a_folder_is_read_as_the_window_reads_the_tables_beside_it(tmp_path):
    (tmp_path / "MassTable.dat").write_bytes((EDITIONS / "mass.mas03").read_bytes())
    (tmp_path / "NubaseTable.dat").write_bytes((EDITIONS / "nubtab03.asc").read_bytes())
    with pytest.warns(velkora.VelkoraWarning) as said:
        tables = velkora.open(tmp_path)
    assert [str(warning.message) for warning in said] == [
        f"{tmp_path}/ReactionTable{part}.dat: File not found; no reaction energies"
        for part in (1, 2)]
    lead, shipped = plain(tables.nuclide("Pb-208")), plain(velkora.nuclide("Pb-208", edition=2003))
    energies = [key for key in shipped if key.endswith(
        ("_separation_energy", "_decay_energy", "_reaction_energy")) and key != "beta_decay_energy"]
    assert len(energies) == 12
    assert all(lead[key]["value"] is None for key in energies)
    assert {key: item for key, item in lead.items() if key not in energies} == \
        {key: item for key, item in shipped.items() if key not in energies}


def test_a_users_mass_table_alone_gives_its_values_and_no_others():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        tables = velkora.open(str(SOURCE / "data/mass.mas20.txt"))
    iron = tables.nuclide("Fe-56")
    assert iron.mass_excess == velkora.nuclide("Fe-56").mass_excess
    assert iron.neutron_separation_energy.value is None
    assert iron.half_life is None


def command_frame(arguments):
    run = lookup(*arguments, "--all", "--format", "csv")
    assert run.status == 0, run.messages
    from io import StringIO
    return pandas.read_csv(StringIO(run.out), float_precision="round_trip")


def assert_same_values(frame, expected):
    assert list(frame.columns) == list(expected.columns)
    assert len(frame) == len(expected)
    for column in frame.columns:
        ours, theirs = frame[column], expected[column]
        if pandas.api.types.is_bool_dtype(ours):
            marks = theirs.map({1: True, 0: False, 1.0: True, 0.0: False})
            assert ours.astype("object").where(ours.notna(), None).tolist() == \
                marks.astype("object").where(theirs.notna(), None).tolist(), column
        elif pandas.api.types.is_float_dtype(ours):
            assert ours.isna().tolist() == theirs.isna().tolist(), column
            assert (ours[ours.notna()] == theirs[theirs.notna()].astype(float)).all(), column
        elif pandas.api.types.is_integer_dtype(ours):
            assert ours.tolist() == theirs.tolist(), column
        else:
            assert ours.tolist() == theirs.fillna("").astype(str).tolist(), column


@pytest.mark.parametrize("edition,arguments", [(2020, []), (2016, EDITION_2016)])
def test_to_pandas_equals_the_commands_csv_value_for_value(edition, arguments):
    frame = velkora.table(edition).to_pandas()
    assert_same_values(frame, command_frame(arguments))
    assert frame["mass_excess"].dtype == "float64"
    assert frame["mass_excess_est"].dtype == "bool"
    assert pandas.api.types.is_bool_dtype(frame["exists"])
    assert frame["half_life"].map(type).eq(str).all()


@pytest.mark.parametrize("kind,has,lacks", [
    ("mass", "atomic_mass_unc", "neutron_separation_energy"),
    ("reactions", "two_neutron_separation_energy_est", "mass_excess"),
    ("nubase", "half_life_seconds", "binding_energy"),
])
def test_a_kind_is_the_commands_columns_of_its_values(kind, has, lacks):
    whole = velkora.table(2016)
    part = velkora.table(2016, kind=kind)
    assert has in part.columns and lacks not in part.columns
    assert list(part.columns) == [column for column in whole.columns if column in part.columns]
    assert {"query", "Z", "A", "symbol", "error"} <= set(part.columns)
    assert [tuple(getattr(row, column) for column in part.columns) for row in whole] == \
        [tuple(row) for row in part]


def test_the_kinds_together_are_every_column():
    kinds = [set(velkora.table(kind=kind).columns) for kind in ("mass", "reactions", "nubase")]
    assert set.union(*kinds) == set(velkora.table().columns)


def test_a_tables_rows_are_typed():
    iron = next(row for row in velkora.table(kind="mass") if (row.Z, row.A) == (26, 56))
    assert iron.mass_excess == -60.607163 and iron.mass_excess_est is False
    lithium = next(row for row in velkora.table() if (row.Z, row.A) == (3, 3))
    assert lithium.mass_excess_est is True
    assert lithium.beta_decay_energy is None
    assert "beta_decay_energy" in lithium.not_calculable.split()


def test_reprs_name_what_a_notebook_shows():
    assert repr(velkora.nuclide("Fe-56")).startswith("<Nuclide 56Fe (Z = 26, A = 56)>\n")
    assert "mass_excess" in velkora.nuclide("Fe-56")._repr_html_()
    assert "-35.217# ± 0.4#" in repr(velkora.nuclide("Fe-56"))
    assert repr(velkora.reaction("12C(d,p)")).startswith("<Reaction ¹²C(d,p)¹³C>")
    assert repr(velkora.table(kind="mass")).startswith("<Table of 3558 nuclides, ")
    assert str(velkora.nuclide("Fe-56").mass_excess) == "-60.607163 ± 0.000268"
    assert math.isclose(float(velkora.nuclide("Fe-56").mass_excess), -60.607163)
