"""A school's file server on this one machine, for tests, benchmarks and journeys.

Samba's smbd serves a classroom folder made by scripts/setup-classroom-folder to real accounts (a
teacher and students, each with a Samba password, no guest access, no forced user), and every
"workstation" mounts the share through FUSE (smbnetfs) under its own Unix account and host name. What
a mount shows of owners and modes is made up by the client; the server alone decides who may write,
as it does in a school.

Nothing of the machine's own is touched. A script using this module calls `enter_private_world()`
first, which runs it again (and waits for it) in namespaces of its own (network, mounts, processes): there the loopback
and port 445 are the script's alone, a private copy of /dev/fuse lets a plain account mount (some
systems give /dev/fuse to root alone), and when the script ends, however it ends, the kernel ends
every process it started and drops every mount. The accounts it makes are removed on the way out;
accounts left by a run that was killed are removed by the next run.

    enter_private_world()
    with SchoolServer(program_dir, setup_script) as school:
        student = school.workstations[1]
        student.run(["ls", student.share])
"""
import contextlib
import glob
import os
import pwd
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest's SKIP_RETURN_CODE for the tests that use this module
SHARE = "parlevo"
STUDENTS = 3
PREFIX = "pvsmb"  # accounts and folders made here are named pvsmb<launcher pid>...
_WORLD = "PARLEVO_SCHOOL_WORLD"
_TOOLS = ("smbd", "smbpasswd", "smbnetfs", "fusermount3", "unshare", "setpriv", "useradd", "ip")


def skip(message):
    print("SKIPPED: " + message, flush=True)
    sys.exit(SKIP)


def enter_private_world():
    """Runs this script again in namespaces of its own, or skips it where that cannot be done.

    Returns in the re-run script; the first one waits for it and leaves with its exit code."""
    if os.environ.get(_WORLD):
        _prepare_world()
        return
    if os.environ.get("PARLEVO_SHARE_PENDING"):
        skip("waits for " + os.environ["PARLEVO_SHARE_PENDING"])
    if os.geteuid() != 0:
        skip("a file server with accounts of its own needs root")
    os.environ["PATH"] = os.environ.get("PATH", "/usr/bin:/bin") + ":/usr/sbin:/sbin"
    for tool in _TOOLS:
        if not shutil.which(tool):
            skip(f"{tool} is missing (scripts/install-deps installs it)")
    if not os.path.exists("/dev/fuse"):
        skip("this machine has no FUSE (/dev/fuse)")
    probe = subprocess.run(["unshare", "--net", "--mount", "--pid", "--fork", "--mount-proc", "ip", "link", "set",
                            "lo", "up"], capture_output=True)
    if probe.returncode != 0:
        skip("namespaces cannot be made here: " + probe.stderr.decode(errors="replace").strip())
    _remove_leftovers()
    os.environ[_WORLD] = str(os.getpid())  # the accounts are named after this process, which waits
    sys.stdout.flush()
    # A session of its own: inside the namespaces a process group begun outside shows as group 0, and
    # a helper that ends "its group" would end the caller's (ctest and all).
    world = subprocess.Popen(["unshare", "--net", "--mount", "--pid", "--fork", "--kill-child", "--mount-proc",
                              "--", sys.executable, *sys.argv], start_new_session=True)

    def forward(signum, _frame):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(world.pid, signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, forward)
    code = world.wait()
    sys.exit(code if code >= 0 else 128 - code)


def _remove_leftovers():
    """Accounts, groups and folders of earlier runs whose launcher is gone (killed before its end)."""
    def dead(name):
        rest = name[len(PREFIX):]
        digits = ""
        for c in rest:
            if not c.isdigit():
                break
            digits += c
        if not digits:
            return False
        try:
            os.kill(int(digits), 0)
            return False
        except ProcessLookupError:
            return True
        except PermissionError:
            return False

    for user in pwd.getpwall():
        if user.pw_name.startswith(PREFIX) and dead(user.pw_name):
            subprocess.run(["userdel", user.pw_name], capture_output=True)
    with open("/etc/group", encoding="utf-8", errors="replace") as groups:
        names = [line.split(":", 1)[0] for line in groups]
    for name in names:
        if name.startswith(PREFIX) and dead(name):
            subprocess.run(["groupdel", name], capture_output=True)
    for folder in glob.glob(os.path.join(tempfile.gettempdir(), PREFIX + "*")):
        if dead(os.path.basename(folder)):
            shutil.rmtree(folder, ignore_errors=True)


def _prepare_world():
    # Stopped from outside, the script still unmounts, stops the server and removes its accounts.
    signal.signal(signal.SIGTERM, lambda signum, _frame: sys.exit(128 + signum))
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    try:
        socket.create_server(("127.0.0.1", 445)).close()
    except OSError as error:
        skip(f"port 445 on the loopback cannot be had: {error}")
    # A FUSE device node that every account may open, seen in these namespaces alone.
    node = tempfile.mkdtemp(prefix=PREFIX + os.environ[_WORLD] + "dev.")
    try:
        os.mknod(os.path.join(node, "fuse"), 0o666 | 0o020000, os.makedev(10, 229))
        os.chmod(os.path.join(node, "fuse"), 0o666)
        subprocess.run(["mount", "--bind", os.path.join(node, "fuse"), "/dev/fuse"], check=True,
                       capture_output=True)
    except (OSError, subprocess.CalledProcessError) as error:
        skip(f"FUSE cannot be given to plain accounts here: {error}")
    finally:
        shutil.rmtree(node, ignore_errors=True)  # the bind mount keeps the node itself


class Workstation:
    """One computer of the classroom: an account, a host name, and the share mounted as that account.

    `share` is the classroom folder as this workstation sees it. Commands run as the account, in a
    UTS namespace of their own named `host`, with HOME the account's home."""

    def __init__(self, school, account, host):
        self.school = school
        self.account = account
        self.host = host
        self.home = os.path.join(school.root, "home", account)
        self.mount = os.path.join(self.home, "mnt")
        self.share = os.path.join(self.mount, "127.0.0.1", SHARE)
        self.password = secrets.token_urlsafe(12)

    @property
    def uid(self):
        return pwd.getpwnam(self.account).pw_uid

    def command(self, argv, env=None):
        """The command line that runs argv on this workstation, as its account."""
        variables = {"HOME": self.home, "USER": self.account, "LOGNAME": self.account,
                     "PATH": "/usr/local/bin:/usr/bin:/bin", "LANG": "C.UTF-8",
                     "ASAN_OPTIONS": "detect_leaks=0"}
        variables.update(env or {})
        user = pwd.getpwnam(self.account)
        return ["unshare", "--uts", "--", "sh", "-c",
                'hostname "$0" && exec "$@"', self.host,
                "setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--init-groups",
                "env", "-i", *[f"{k}={v}" for k, v in variables.items()],
                "sh", "-c", 'umask 022 && exec "$@"', "sh", *argv]

    # Each command in a session of its own, as on a workstation: whatever it ends as "its process
    # group" is its own, never the test's.
    def run(self, argv, env=None, **kwargs):
        kwargs.setdefault("capture_output", True)
        kwargs.setdefault("text", True)
        return subprocess.run(self.command(argv, env), start_new_session=True, **kwargs)

    def popen(self, argv, env=None, **kwargs):
        return subprocess.Popen(self.command(argv, env), start_new_session=True, **kwargs)

    def ok(self, argv, env=None, **kwargs):
        """True when argv succeeds on this workstation."""
        return self.run(argv, env, **kwargs).returncode == 0

    def _write_client_config(self):
        smb = os.path.join(self.home, ".smb")
        os.makedirs(smb, mode=0o700)
        os.makedirs(self.mount, mode=0o755)
        with open(os.path.join(smb, "smb.conf"), "w") as f:
            f.write(f"[global]\n  netbios name = {self.host}\n  workgroup = SCHOOL\n"
                    "  client min protocol = SMB2\n")
        auth = os.path.join(smb, "smbnetfs.conf")
        # smbnetfs ignores the auth line of a file others may read.
        fd = os.open(auth, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        with os.fdopen(fd, "w") as f:
            f.write(f'auth "127.0.0.1/{SHARE}" "{self.account}" "{self.password}"\n'
                    'smb_query_browsers "false"\n'
                    'smb_timeout 10000\n'
                    f'log_file "{self.home}/smbnetfs.log"\n')
        for folder, _dirs, files in os.walk(self.home):
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, self.uid, pwd.getpwnam(self.account).pw_gid)

    def mount_share(self, timeout=60):
        result = self.run(["smbnetfs", self.mount, "-o", "auto_unmount"])
        if result.returncode != 0:
            raise RuntimeError(f"smbnetfs on {self.host}: {result.stderr.strip()}")
        self.wait_for_share(timeout)

    def wait_for_share(self, timeout=60):
        """Waits until the share answers on this workstation (after a mount or a server restart)."""
        deadline = time.monotonic() + timeout
        while not self.ok(["test", "-r", os.path.join(self.share, "thelists.dat")]):
            if time.monotonic() > deadline:
                raise RuntimeError(f"the share does not answer on {self.host}")
            time.sleep(0.3)


class SchoolServer:
    """smbd serving a classroom folder to a teacher's workstation and STUDENTS students' ones.

    `workstations[0]` is the teacher's (account `teacher`), the others one student's each."""

    def __init__(self, program_dir, setup_script, students=STUDENTS, disk_size=None):
        """disk_size ("2M"): the classroom folder on a disk of that size of its own, to fill up."""
        if not os.environ.get(_WORLD):
            raise RuntimeError("call enter_private_world() first")
        self.program_dir = os.path.abspath(program_dir)
        self.disk_size = disk_size
        self.setup_script = os.path.abspath(setup_script)
        self.tag = PREFIX + os.environ[_WORLD]
        self.group = self.tag + "class"
        self.teacher = self.tag + "prof"
        self.students = [f"{self.tag}s{n}" for n in range(1, students + 1)]
        self.root = None
        self.smbd = None
        self.workstations = []
        self._made_accounts = []
        self._made_group = False

    # --- the server's side ---

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        self.root = tempfile.mkdtemp(prefix=self.tag + ".")
        os.chmod(self.root, 0o755)
        for sub in ("home", "srv", "samba"):
            os.makedirs(os.path.join(self.root, sub), mode=0o755)
        if self.disk_size:
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={self.disk_size},mode=0755", "parlevo-disk",
                            os.path.join(self.root, "srv")], check=True)
        self.folder = os.path.join(self.root, "srv", "classroom")
        self.conf = os.path.join(self.root, "samba", "smb.conf")
        self.smbd_log = os.path.join(self.root, "samba", "smbd.log")

        subprocess.run(["groupadd", self.group], check=True)
        self._made_group = True
        for account, groups in [(self.teacher, [])] + [(s, [self.group]) for s in self.students]:
            subprocess.run(["useradd", "--no-create-home", "--home-dir", os.path.join(self.root, "home", account),
                            "--shell", "/usr/sbin/nologin"] + (["-G", ",".join(groups)] if groups else []) + [account],
                           check=True)
            self._made_accounts.append(account)

        # No password is given (the set-up asks for one on a terminal): the teacher sets it at the first start.
        subprocess.run([self.setup_script, self.folder, self.teacher, self.group], check=True, stdin=subprocess.DEVNULL,
                       capture_output=True, env=dict(os.environ, PARLEVO_DEFAULTS=os.path.join(self.program_dir, "defaults")))
        self._write_server_config()
        hosts = ["prof-pc"] + [f"eleve-pc{n}" for n in range(1, len(self.students) + 1)]
        for account, host in zip([self.teacher] + self.students, hosts):
            ws = Workstation(self, account, host)
            subprocess.run(["smbpasswd", "-c", self.conf, "-a", "-s", account],
                           input=f"{ws.password}\n{ws.password}\n", text=True, check=True, capture_output=True)
            self.workstations.append(ws)
        self.start_server()
        for ws in self.workstations:
            ws._write_client_config()
            ws.mount_share()

    def _write_server_config(self):
        state = os.path.join(self.root, "samba")
        for sub in ("private", "lock", "state", "cache", "pid", "ncalrpc"):
            os.makedirs(os.path.join(state, sub), mode=0o755)
        with open(self.conf, "w") as f:
            f.write(f"""[global]
  server role = standalone server
  workgroup = SCHOOL
  interfaces = lo
  bind interfaces only = yes
  smb ports = 445
  private dir = {state}/private
  lock directory = {state}/lock
  state directory = {state}/state
  cache directory = {state}/cache
  pid directory = {state}/pid
  ncalrpc dir = {state}/ncalrpc
  passdb backend = tdbsam:{state}/private/passdb.tdb
  log file = {self.smbd_log}
  log level = 1
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  map to guest = never
  restrict anonymous = 2
{self.share_stanza()}""")

    def share_stanza(self):
        """The share as a school's IT writes it in /etc/samba/smb.conf."""
        return f"""[{SHARE}]
  path = {self.folder}
  read only = no
  guest ok = no
  valid users = {self.teacher} @{self.group}
  create mask = 0644
  directory mask = 0755
"""

    def start_server(self):
        # A session of its own: as it stops, smbd signals its whole process group.
        self.smbd = subprocess.Popen(["smbd", "--foreground", "--no-process-group", "-s", self.conf],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 30
        while True:
            try:
                socket.create_connection(("127.0.0.1", 445), timeout=1).close()
                return
            except OSError:
                if self.smbd.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("smbd did not start; see " + self.smbd_log)
                time.sleep(0.1)

    def stop_server(self, sig=signal.SIGTERM):
        """Stops smbd, its children (one per client connection) included."""
        if self.smbd is None:
            return
        children = _children_of(self.smbd.pid)
        self.smbd.send_signal(sig)
        try:
            self.smbd.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.smbd.kill()
            self.smbd.wait()
        for pid in children:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
        self.smbd = None

    def close(self):
        for ws in self.workstations:
            subprocess.run(["fusermount3", "-u", "-z", ws.mount], capture_output=True)
        for account in self._made_accounts:
            _kill_processes_of(account)
        self.stop_server()
        for account in self._made_accounts:
            subprocess.run(["userdel", account], capture_output=True)
        if self._made_group:
            subprocess.run(["groupdel", self.group], capture_output=True)
        self._made_accounts = []
        self._made_group = False
        if self.root and self.disk_size:
            subprocess.run(["umount", "-l", os.path.join(self.root, "srv")], capture_output=True)
        if self.root and not os.environ.get("PARLEVO_KEEP_SCHOOL"):
            shutil.rmtree(self.root, ignore_errors=True)

    # --- helpers for tests ---

    @property
    def teacher_ws(self):
        return self.workstations[0]

    @property
    def student_ws(self):
        return self.workstations[1:]

    def server_path(self, name):
        """A file of the classroom folder as the server holds it (for checks made as root)."""
        return os.path.join(self.folder, name)

    def server_bytes(self, name):
        with open(self.server_path(name), "rb") as f:
            return f.read()

    def server_owner(self, name):
        return pwd.getpwuid(os.lstat(self.server_path(name)).st_uid).pw_name

    def server_mode(self, name):
        return os.lstat(self.server_path(name)).st_mode & 0o7777

    def server_state(self, name):
        """What a change to a file would alter on the server: its bytes, owner and mode (None: gone)."""
        try:
            info = os.lstat(self.server_path(name))
        except FileNotFoundError:
            return None
        return self.server_bytes(name), info.st_uid, info.st_mode

    def copy_tool(self, path):
        """A copy of a built tool where every account may run it (build folders may be private)."""
        target = os.path.join(self.root, "bin", os.path.basename(path))
        os.makedirs(os.path.dirname(target), mode=0o755, exist_ok=True)
        shutil.copy(path, target)
        os.chmod(target, 0o755)
        return target


def _children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            with contextlib.suppress(OSError):
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                if int(fields[1]) == pid:
                    found.append(int(entry))
    return found


def _kill_processes_of(account):
    """Ends the processes running as one of this run's own accounts (smbnetfs, stray copies)."""
    try:
        uid = pwd.getpwnam(account).pw_uid
    except KeyError:
        return
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            with contextlib.suppress(OSError):
                if os.stat(f"/proc/{entry}").st_uid == uid:
                    os.kill(int(entry), signal.SIGKILL)


class Checks:
    """Counts failed checks, printing each, so one run reports every fault it finds."""

    def __init__(self):
        self.failures = 0

    def expect(self, condition, message):
        if not condition:
            print("FAILED: " + message, flush=True)
            self.failures += 1
        return condition

    def result(self):
        if self.failures:
            print(f"{self.failures} check(s) failed", flush=True)
            return 1
        print("all checks passed", flush=True)
        return 0
