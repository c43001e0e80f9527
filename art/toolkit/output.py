"""Where a program's files go, and how a function is marked as making one."""

from pathlib import Path


def product(pattern, encode):
    """Makes a decorator that turns a function into a file named after it.

    `pattern` is the path, with `{name}` for the function's name (less a trailing underscore) and
    `{group}` for the name of the program's folder. `encode(function)` returns the file's bytes.
    """

    def decorate(function):
        group = function.__module__.split(".")[0]
        path = pattern.format(name=function.__name__.rstrip("_"), group=group)
        function.make = lambda output: output.write(path, encode(function))
        return function

    return decorate


class Output:
    """The generated art folder, as one program sees it."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.written = []
        self.inputs = []

    def write(self, name, data):
        """Stores bytes under a path such as "models/crate.glb"."""
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(path.name + ".partial")
        partial.write_bytes(data)
        partial.replace(path)
        self.written.append(name)

    def depends_on(self, pattern):
        """Runs the program again when the files under art/ that match a glob pattern change.

        Imported modules are tracked without this.
        """
        self.inputs.append(pattern)

    def make_all(self, program):
        """Writes a module's decorated products, then calls its `build(output)`, if it has one."""
        for member in list(vars(program).values()):
            if hasattr(member, "make") and getattr(member, "__module__", None) == program.__name__:
                member.make(self)
        if hasattr(program, "build"):
            program.build(self)
