"""Videos: Ogg files of Theora pictures and a Vorbis sound track, through the system's libtheora and libvorbis.

A video is a function that returns a list of RGB frames in 0..1 (arrays of HEIGHT x WIDTH x 3) and the samples of its
sound at `synth.RATE`; `@video` writes it to videos/NAME.ogv.
"""

import ctypes
import struct

import numpy as np

from toolkit import synth
from toolkit.output import product

WIDTH, HEIGHT = 320, 192  # Theora codes frames in blocks of 16.
FPS = 30

# The encoders find the decoders' functions among the global symbols.
_theora_dec = ctypes.CDLL("libtheoradec.so.1", mode=ctypes.RTLD_GLOBAL)
_theora_enc = ctypes.CDLL("libtheoraenc.so.1")
_vorbis = ctypes.CDLL("libvorbis.so.0", mode=ctypes.RTLD_GLOBAL)
_vorbis_enc = ctypes.CDLL("libvorbisenc.so.2")


class _Packet(ctypes.Structure):
    _fields_ = [
        ("packet", ctypes.POINTER(ctypes.c_ubyte)),
        ("bytes", ctypes.c_long),
        ("b_o_s", ctypes.c_long),
        ("e_o_s", ctypes.c_long),
        ("granulepos", ctypes.c_int64),
        ("packetno", ctypes.c_int64),
    ]

    def data(self):
        return ctypes.string_at(self.packet, self.bytes)


class _TheoraInfo(ctypes.Structure):
    _fields_ = [
        ("version_major", ctypes.c_ubyte),
        ("version_minor", ctypes.c_ubyte),
        ("version_subminor", ctypes.c_ubyte),
        ("frame_width", ctypes.c_uint32),
        ("frame_height", ctypes.c_uint32),
        ("pic_width", ctypes.c_uint32),
        ("pic_height", ctypes.c_uint32),
        ("pic_x", ctypes.c_uint32),
        ("pic_y", ctypes.c_uint32),
        ("fps_numerator", ctypes.c_uint32),
        ("fps_denominator", ctypes.c_uint32),
        ("aspect_numerator", ctypes.c_uint32),
        ("aspect_denominator", ctypes.c_uint32),
        ("colorspace", ctypes.c_int),
        ("pixel_fmt", ctypes.c_int),
        ("target_bitrate", ctypes.c_int),
        ("quality", ctypes.c_int),
        ("keyframe_granule_shift", ctypes.c_int),
    ]


class _Comment(ctypes.Structure):
    _fields_ = [
        ("user_comments", ctypes.POINTER(ctypes.c_char_p)),
        ("comment_lengths", ctypes.POINTER(ctypes.c_int)),
        ("comments", ctypes.c_int),
        ("vendor", ctypes.c_char_p),
    ]


class _Plane(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("stride", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
    ]


class _VorbisInfo(ctypes.Structure):
    _fields_ = [
        ("version", ctypes.c_int),
        ("channels", ctypes.c_int),
        ("rate", ctypes.c_long),
        ("bitrate_upper", ctypes.c_long),
        ("bitrate_nominal", ctypes.c_long),
        ("bitrate_lower", ctypes.c_long),
        ("bitrate_window", ctypes.c_long),
        ("codec_setup", ctypes.c_void_p),
    ]


def _opaque():
    """Room for one of libvorbis's state records, which it fills itself: far more than either needs."""
    return (ctypes.c_double * 1024)()


_theora_enc.th_encode_alloc.restype = ctypes.c_void_p
_theora_enc.th_encode_alloc.argtypes = [ctypes.POINTER(_TheoraInfo)]
_theora_enc.th_encode_flushheader.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Comment), ctypes.POINTER(_Packet)]
_theora_enc.th_encode_ycbcr_in.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Plane)]
_theora_enc.th_encode_packetout.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(_Packet)]
_theora_enc.th_encode_free.argtypes = [ctypes.c_void_p]
_vorbis_enc.vorbis_encode_init_vbr.argtypes = [ctypes.POINTER(_VorbisInfo), ctypes.c_long, ctypes.c_long, ctypes.c_float]
_vorbis.vorbis_analysis_buffer.restype = ctypes.POINTER(ctypes.POINTER(ctypes.c_float))
_vorbis.vorbis_analysis_buffer.argtypes = [ctypes.c_void_p, ctypes.c_int]
_vorbis.vorbis_granule_time.restype = ctypes.c_double


def _theora_packets(frames):
    """The three header packets, then one packet per frame with its granule position."""
    info = _TheoraInfo()
    _theora_dec.th_info_init(ctypes.byref(info))
    info.frame_width = info.pic_width = WIDTH
    info.frame_height = info.pic_height = HEIGHT
    info.fps_numerator, info.fps_denominator = FPS, 1
    info.aspect_numerator = info.aspect_denominator = 1
    info.colorspace = 0  # Unspecified, as most players take it: BT.601 at studio range.
    info.pixel_fmt = 0  # 4:2:0
    info.quality = 48
    info.keyframe_granule_shift = 6
    encoder = _theora_enc.th_encode_alloc(ctypes.byref(info))
    _theora_dec.th_info_clear(ctypes.byref(info))

    comment = _Comment()
    _theora_dec.th_comment_init(ctypes.byref(comment))
    packet = _Packet()
    packets = []
    while _theora_enc.th_encode_flushheader(encoder, ctypes.byref(comment), ctypes.byref(packet)) > 0:
        packets.append((packet.data(), packet.granulepos))
    _theora_dec.th_comment_clear(ctypes.byref(comment))

    for index, frame in enumerate(frames):
        planes_data = _to_ycbcr(frame)
        planes = (_Plane * 3)()
        keep = []
        for plane, data in zip(planes, planes_data):
            buffer = np.ascontiguousarray(data, dtype=np.uint8)
            keep.append(buffer)
            plane.width, plane.height = buffer.shape[1], buffer.shape[0]
            plane.stride = buffer.shape[1]
            plane.data = buffer.ctypes.data_as(ctypes.POINTER(ctypes.c_ubyte))
        if _theora_enc.th_encode_ycbcr_in(encoder, planes) != 0:
            raise RuntimeError("libtheora refused a frame")
        last = 1 if index == len(frames) - 1 else 0
        while _theora_enc.th_encode_packetout(encoder, last, ctypes.byref(packet)) > 0:
            packets.append((packet.data(), packet.granulepos))
    _theora_enc.th_encode_free(encoder)
    return packets


def _to_ycbcr(frame):
    """BT.601 at studio range, the colour planes halved both ways, top row first."""
    rgb = np.clip(frame, 0, 1)
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    y = 16 + 65.481 * r + 128.553 * g + 24.966 * b
    cb = 128 - 37.797 * r - 74.203 * g + 112.0 * b
    cr = 128 + 112.0 * r - 93.786 * g - 18.214 * b

    def halve(plane):
        return plane.reshape(HEIGHT // 2, 2, WIDTH // 2, 2).mean(axis=(1, 3))

    return [np.rint(plane).clip(0, 255) for plane in (y, halve(cb), halve(cr))]


def _vorbis_packets(signal):
    """The three header packets, then the sound's packets with their granule positions."""
    info = _VorbisInfo()
    _vorbis.vorbis_info_init(ctypes.byref(info))
    if _vorbis_enc.vorbis_encode_init_vbr(ctypes.byref(info), 1, synth.RATE, 0.3) != 0:
        raise RuntimeError("libvorbis refused the sound's settings")
    comment = _Comment()
    _vorbis.vorbis_comment_init(ctypes.byref(comment))
    state, block = _opaque(), _opaque()
    _vorbis.vorbis_analysis_init(state, ctypes.byref(info))
    _vorbis.vorbis_block_init(state, block)

    headers = [_Packet(), _Packet(), _Packet()]
    _vorbis.vorbis_analysis_headerout(state, ctypes.byref(comment), *(ctypes.byref(header) for header in headers))
    packets = [(header.data(), header.granulepos) for header in headers]

    samples = np.asarray(signal, dtype=np.float32)
    chunk = 1024
    packet = _Packet()
    for start in range(0, len(samples) + 1, chunk):
        piece = samples[start : start + chunk]
        if len(piece):
            buffer = _vorbis.vorbis_analysis_buffer(state, len(piece))
            ctypes.memmove(buffer[0], piece.ctypes.data, piece.nbytes)
        _vorbis.vorbis_analysis_wrote(state, len(piece))  # 0 marks the end.
        while _vorbis.vorbis_analysis_blockout(state, block) == 1:
            _vorbis.vorbis_analysis(block, None)
            _vorbis.vorbis_bitrate_addblock(block)
            while _vorbis.vorbis_bitrate_flushpacket(state, ctypes.byref(packet)) == 1:
                packets.append((packet.data(), packet.granulepos))
        if not len(piece):
            break

    _vorbis.vorbis_block_clear(block)
    _vorbis.vorbis_dsp_clear(state)
    _vorbis.vorbis_comment_clear(ctypes.byref(comment))
    _vorbis.vorbis_info_clear(ctypes.byref(info))
    return packets


def _crc_table():
    table = []
    for byte in range(256):
        value = byte << 24
        for _ in range(8):
            value = ((value << 1) ^ 0x04C11DB7) if value & 0x80000000 else value << 1
        table.append(value & 0xFFFFFFFF)
    return table


_CRC = _crc_table()


def _crc(data):
    value = 0
    for byte in data:
        value = ((value << 8) & 0xFFFFFFFF) ^ _CRC[(value >> 24) ^ byte]
    return value


class _Stream:
    """One track's pages: each packet on pages of its own."""

    def __init__(self, serial):
        self.serial = serial
        self.sequence = 0

    def pages(self, data, granule, first, last):
        lacing = [255] * (len(data) // 255) + [len(data) % 255]
        pages = []
        offset = 0
        while lacing:
            segments, lacing = lacing[:255], lacing[255:]
            size = sum(segments)
            kind = (1 if offset else 0) | (2 if first and not offset else 0) | (4 if last and not lacing else 0)
            position = granule if not lacing else -1
            header = struct.pack("<4sBBqIIIB", b"OggS", 0, kind, position, self.serial, self.sequence, 0, len(segments))
            body = bytes(segments) + data[offset : offset + size]
            checksum = _crc(header + body)
            pages.append(header[:22] + struct.pack("<I", checksum) + header[26:] + body)
            self.sequence += 1
            offset += size
        return pages


def mux(frames, signal):
    """The Ogg file: both tracks' first headers, their other headers, then their pages in the order of their times."""
    pictures = _theora_packets(frames)
    sounds = _vorbis_packets(signal) if signal is not None else None
    video, audio = _Stream(0x54560001), _Stream(0x54560002)

    out = video.pages(pictures[0][0], 0, True, False)
    if sounds:
        out += audio.pages(sounds[0][0], 0, True, False)
    for data, _ in pictures[1:3]:
        out += video.pages(data, 0, False, False)
    if sounds:
        for data, _ in sounds[1:3]:
            out += audio.pages(data, 0, False, False)

    timed = []
    for index, (data, granule) in enumerate(pictures[3:]):
        timed.append((index / FPS, 0, data, granule, index == len(pictures) - 4))
    if sounds:
        for index, (data, granule) in enumerate(sounds[3:]):
            timed.append((max(granule, 0) / synth.RATE, 1, data, granule, index == len(sounds) - 4))
    for _, track, data, granule, last in sorted(timed, key=lambda entry: (entry[0], entry[1])):
        out += (video if track == 0 else audio).pages(data, granule, False, last)
    return b"".join(out)


def video(function):
    """Marks a function that returns (frames, samples) as the video videos/NAME.ogv."""
    return product("videos/{name}.ogv", lambda f: mux(*f()))(function)
