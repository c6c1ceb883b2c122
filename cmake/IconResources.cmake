# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_icon_resources(<ico file> <output rc> <group id> <first image id>)
# Writes resource script lines that hold an ICO file as a Windows icon group: the group
# directory as resource <group id> of type RT_GROUP_ICON (14), and each image as its own
# resource of type RT_ICON (3), numbered from <first image id> in the file's order.
# windres's own ICON statement numbers the images from 1, not from the ids Tallywick.exe has
# always carried.
function(tallywick_icon_resources ico output group_id first_id)
    file(READ ${ico} hex HEX)
    # Little-endian fields of the ICO, by byte offset.
    macro(read_le offset bytes var)
        set(${var} 0)
        foreach(i RANGE 1 ${bytes})
            math(EXPR at "(${offset} + ${bytes} - ${i}) * 2")
            string(SUBSTRING "${hex}" ${at} 2 byte)
            math(EXPR ${var} "${${var}} * 256 + 0x${byte}")
        endforeach()
    endmacro()
    read_le(4 2 count)

    set(group "")
    set(images "")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        math(EXPR entry "6 + 16 * ${index}")
        math(EXPR id "${first_id} + ${index}")
        # The group keeps the first 12 bytes of the ICO's entry and names the image by id.
        math(EXPR entry_at "${entry} * 2")
        string(SUBSTRING "${hex}" ${entry_at} 24 head)
        math(EXPR id_low "${id} % 256")
        math(EXPR id_high "${id} / 256")
        _tallywick_hex_byte(${id_low} low)
        _tallywick_hex_byte(${id_high} high)
        string(APPEND group "${head}${low}${high}")

        math(EXPR size_at "${entry} + 8")
        math(EXPR offset_at "${entry} + 12")
        read_le(${size_at} 4 size)
        read_le(${offset_at} 4 offset)
        math(EXPR from "${offset} * 2")
        math(EXPR length "${size} * 2")
        string(SUBSTRING "${hex}" ${from} ${length} image)
        string(APPEND images "${id} 3\n{\n")
        _tallywick_rc_data("${image}" data)
        string(APPEND images "${data}}\n")
    endforeach()

    # The group directory: reserved 0, type 1 (icon), count, then the entries.
    math(EXPR count_low "${count} % 256")
    math(EXPR count_high "${count} / 256")
    _tallywick_hex_byte(${count_low} low)
    _tallywick_hex_byte(${count_high} high)
    _tallywick_rc_data("00000100${low}${high}${group}" group_data)
    file(WRITE ${output} "// Generated from ${ico}.\n${group_id} 14\n{\n${group_data}}\n${images}")
endfunction()

# A byte's value as two hexadecimal digits.
function(_tallywick_hex_byte value out)
    math(EXPR hex "${value} + 256" OUTPUT_FORMAT HEXADECIMAL) # 0x1NN: always three digits
    string(SUBSTRING "${hex}" 3 2 hex)
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# Bytes as resource script raw data: string literals of hexadecimal escapes, 32 bytes a line.
function(_tallywick_rc_data hex out)
    string(REGEX REPLACE "([0-9a-fA-F][0-9a-fA-F])" "\\\\x\\1" escaped "${hex}")
    string(LENGTH "${escaped}" length)
    set(text "")
    set(at 0)
    while(at LESS length)
        string(SUBSTRING "${escaped}" ${at} 128 chunk)
        string(APPEND text "    \"${chunk}\"")
        math(EXPR at "${at} + 128")
        if(at LESS length)
            string(APPEND text ",\n")
        else()
            string(APPEND text "\n")
        endif()
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
